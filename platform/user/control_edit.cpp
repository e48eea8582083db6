// control_edit.cpp — the edit class, single line: typed characters (WM_CHAR)
// go in at the caret, Backspace, Delete, Home, End, Left and Right edit and
// move, the text is kept within its limit (a refused character beeps), a
// password field shows '*' for each character, and ES_AUTOHSCROLL scrolls to
// keep the caret in view; without it the field takes only what fits. Every
// change is reported to the parent with EN_CHANGE.
#include <algorithm>

#include "user/control_common.h"
#include "user/control_procs.h"
#include "user/dialog_internal.h"
#include "user/paint_edit.h"

namespace plat {
namespace {

constexpr size_t kDefaultLimit = 30000;
constexpr char kPasswordChar = '*';

struct EditState : ControlBase {
    size_t caret = 0;
    size_t firstVisible = 0;
    size_t limit = kDefaultLimit;
};

std::string& TextOf(HWND hwnd) { return GetWindowPtr(hwnd)->text; }
std::string Shown(HWND hwnd) {
    const std::string& text = TextOf(hwnd);
    return (ControlStyle(hwnd) & ES_PASSWORD) ? std::string(text.size(), kPasswordChar) : text;
}

// Room for text: the client width inside the margins, less a pixel for the caret.
int TextRoom(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.right - r.left - 2 * kEditMargin - 1;
}

int WidthBetween(HWND hwnd, const EditState& s, size_t from, size_t to) {
    std::string shown = Shown(hwnd);
    return TextWidth(s.font, shown.substr(std::min(from, shown.size())), to - from);
}

int CharWidth(HWND hwnd, const EditState& s, size_t i) { return WidthBetween(hwnd, s, i, i + 1); }

// Scrolls as little as needed; the work stays in proportion to what shows,
// whatever the length of the text.
void KeepCaretVisible(HWND hwnd, EditState& s) {
    if (!(ControlStyle(hwnd) & ES_AUTOHSCROLL)) {
        s.firstVisible = 0;
        return;
    }
    if (s.caret <= s.firstVisible) {
        s.firstVisible = s.caret;
        return;
    }
    int room = TextRoom(hwnd);
    if (s.caret - s.firstVisible <= static_cast<size_t>(std::max(room, 0)) &&
        WidthBetween(hwnd, s, s.firstVisible, s.caret) <= room)
        return;
    size_t first = s.caret;
    for (int width = 0; first > 0; --first) {
        width += CharWidth(hwnd, s, first - 1);
        if (width > room) break;
    }
    s.firstVisible = first;
}

void MoveCaret(HWND hwnd, EditState& s, size_t caret) {
    s.caret = std::min(caret, TextOf(hwnd).size());
    KeepCaretVisible(hwnd, s);
    RepaintControl(hwnd);
}

void Changed(HWND hwnd, EditState& s, size_t caret) {
    MoveCaret(hwnd, s, caret);
    HWND parent = GetWindowPtr(hwnd)->parent;
    if (parent) SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), MAKELONG(hwnd, EN_CHANGE));
}

bool Fits(HWND hwnd, const EditState& s, const std::string& candidate) {
    if (ControlStyle(hwnd) & ES_AUTOHSCROLL) return true;
    std::string shown = (ControlStyle(hwnd) & ES_PASSWORD) ? std::string(candidate.size(), kPasswordChar) : candidate;
    return TextWidth(s.font, shown, shown.size()) <= TextRoom(hwnd);
}

void Insert(HWND hwnd, EditState& s, char ch) {
    std::string candidate = TextOf(hwnd);
    if (candidate.size() >= s.limit) {
        MessageBeep(0);
        return;
    }
    candidate.insert(candidate.begin() + static_cast<std::ptrdiff_t>(s.caret), ch);
    if (!Fits(hwnd, s, candidate)) {
        MessageBeep(0);
        return;
    }
    TextOf(hwnd) = std::move(candidate);
    Changed(hwnd, s, s.caret + 1);
}

void OnChar(HWND hwnd, EditState& s, uint8_t ch) {
    if (ch == '\b') {
        if (s.caret == 0) return;
        TextOf(hwnd).erase(s.caret - 1, 1);
        Changed(hwnd, s, s.caret - 1);
    } else if (ch >= 0x20 && ch != 0x7F) {
        Insert(hwnd, s, static_cast<char>(ch));
    }
}

LRESULT OnKeyDown(HWND hwnd, EditState& s, WPARAM vk, LPARAM lParam) {
    size_t length = TextOf(hwnd).size();
    switch (vk) {
        case VK_DELETE:
            if (s.caret < length) {
                TextOf(hwnd).erase(s.caret, 1);
                Changed(hwnd, s, s.caret);
            }
            return 0;
        case VK_HOME:
            MoveCaret(hwnd, s, 0);
            return 0;
        case VK_END:
            MoveCaret(hwnd, s, length);
            return 0;
        case VK_LEFT:
            MoveCaret(hwnd, s, s.caret > 0 ? s.caret - 1 : 0);
            return 0;
        case VK_RIGHT:
            MoveCaret(hwnd, s, s.caret + 1);
            return 0;
        default:
            return DefWindowProc(hwnd, WM_KEYDOWN, vk, lParam);
    }
}

// The character boundary nearest to x (client coordinates).
size_t CaretAt(HWND hwnd, const EditState& s, int x) {
    size_t length = TextOf(hwnd).size();
    int target = x - kEditMargin;
    int width = 0;
    for (size_t i = s.firstVisible; i < length; ++i) {
        int next = width + CharWidth(hwnd, s, i);
        if (next > target) return (target - width <= next - target) ? i : i + 1;
        width = next;
    }
    return length;
}

void Paint(HWND hwnd, const EditState& s) {
    PaintControl(hwnd, [&](HDC hdc, const RECT& client) {
        PaintEdit(hdc, EditLook{client, Shown(hwnd), s.firstVisible, s.caret, s.font, s.focused,
                                IsWindowEnabled(hwnd) != 0});
    });
}

LRESULT OnSetText(HWND hwnd, EditState& s, LPARAM lParam) {
    LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, 0, lParam);
    s.firstVisible = 0;
    Changed(hwnd, s, 0);
    return result;
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    EditState* s = ControlState<EditState>(hwnd, kEditClass);
    if (!s) return DefWindowProc(hwnd, uMsg, wParam, lParam);
    LRESULT result;
    if (HandleCommonMessage(hwnd, *s, uMsg, wParam, lParam, &result)) return result;
    switch (uMsg) {
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
        case WM_PAINT:
            Paint(hwnd, *s);
            return 0;
        case WM_SETTEXT:
            return OnSetText(hwnd, *s, lParam);
        case WM_CHAR:
            OnChar(hwnd, *s, static_cast<uint8_t>(wParam));
            return 0;
        case WM_KEYDOWN:
            return OnKeyDown(hwnd, *s, wParam, lParam);
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            MoveCaret(hwnd, *s, CaretAt(hwnd, *s, static_cast<int16_t>(LOWORD(lParam))));
            return 0;
        case EM_LIMITTEXT:
            s->limit = wParam ? wParam : kDefaultLimit;
            return 0;
        case EM_GETSEL:
            return MAKELONG(s->caret, s->caret);
        case EM_SETSEL: {
            // No selection is kept: the caret goes to the end of the range.
            WORD end = HIWORD(lParam);
            MoveCaret(hwnd, *s, end == 0xFFFF ? TextOf(hwnd).size() : end);
            return 0;
        }
        default:
            return DefWindowProc(hwnd, uMsg, wParam, lParam);
    }
}

}  // namespace plat
