// resources.h — resources built into the program.
//
// The build turns the files of resources/ into a table that the program links
// (see cmake/EmbedResources.cmake), and the program's start registers it.
// LoadBitmap, LoadIcon, DialogBox and the help viewer look resources up here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "win16/types.h"

namespace plat {

enum class ResourceType : uint8_t {
    Bitmap,   // a .BMP file image, found by number
    Icon,     // a .BMP file image of the icon, found by name
    Dialog,   // a dialog template in resource-script text, named after the dialog
    Text,     // documents and strings, found by name ("velkora.wri", "DESCRIPTION")
};

struct Resource {
    ResourceType type;
    const char* name;  // for named resources, else nullptr
    int id;            // for numbered resources, else -1
    const uint8_t* data;
    size_t size;
};

// The table built into this program; each program links exactly one.
std::span<const Resource> ProgramResources();

void RegisterResources(std::span<const Resource> table);

// name is a string or MAKEINTRESOURCE(id); "#791" also finds id 791. Names
// match without regard to case. nullptr when there is no such resource.
const Resource* FindResource(ResourceType type, LPCSTR name);

}  // namespace plat
