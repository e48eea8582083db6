// resources.cpp — the table of resources built into the program.
#include "kernel/resources.h"

#include <cstdlib>
#include <strings.h>
#include <vector>

namespace plat {
namespace {

// Built on first use, so it is ready however early a table is registered.
std::vector<const Resource*>& Registered() {
    static std::vector<const Resource*> all;
    return all;
}

// "#791" and MAKEINTRESOURCE(791) both name the number 791.
int NumberIn(LPCSTR name) {
    // This test must come first: a number passed as a pointer cannot be dereferenced.
    if (IS_INTRESOURCE(name)) return static_cast<int>(reinterpret_cast<uintptr_t>(name));
    if (name[0] != '#') return -1;
    char* end = nullptr;
    long v = std::strtol(name + 1, &end, 10);
    return (*end == '\0' && v >= 0 && v <= 0xFFFF) ? static_cast<int>(v) : -1;
}

}  // namespace

void RegisterResources(std::span<const Resource> table) {
    // Only the address is kept, so the table must outlive every lookup.
    for (const Resource& r : table) Registered().push_back(&r);
}

const Resource* FindResource(ResourceType type, LPCSTR name) {
    if (name == nullptr) return nullptr;
    int id = NumberIn(name);
    for (const Resource* r : Registered()) {
        if (r->type != type) continue;
        // A name that reads as a number is compared with ids alone; "#12x" does not, and is
        // matched as a string. The first one registered wins.
        if (id >= 0 ? r->id == id : (r->name && strcasecmp(r->name, name) == 0)) return r;
    }
    return nullptr;
}

}  // namespace plat
