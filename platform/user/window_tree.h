// window_tree.h — the window table and how windows hang together: children
// in creation order under their parent, top-level windows in z-order (front
// first), pop-ups under their owner.
#pragma once

#include <memory>
#include <vector>

#include "device/box.h"
#include "user/window_internal.h"

namespace plat {

// Takes the window into the table and links it: under its parent after its
// older siblings, or in front of all top-level windows. 0 when the table is full.
HWND AddWindow(std::unique_ptr<Window> window);
// Unlinks and frees one window whose children are gone already.
void RemoveWindow(HWND hwnd);

// The top-level windows front first, for reordering.
std::vector<HWND>& ZOrder();

bool IsTopLevel(const Window& w);
HWND TopLevelOf(HWND hwnd);
// hwnd is ancestor itself or lies below it.
bool IsWithin(HWND hwnd, HWND ancestor);
// The top-level window hwnd is owned by owner, directly or through other pop-ups.
bool IsOwnedBy(HWND hwnd, HWND owner);
// hwnd and its descendants, each parent before its children, older children first.
std::vector<HWND> Subtree(HWND hwnd);

Box ScreenBox();
// The frame of a window on the screen.
Box WindowBoxOnScreen(HWND hwnd);
Box ClientBoxOnScreen(HWND hwnd);
POINT ClientOriginOnScreen(HWND hwnd);

}  // namespace plat
