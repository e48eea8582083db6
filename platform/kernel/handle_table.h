// handle_table.h — typed tables behind every 16-bit handle of the platform.
//
// A handle packs a kind tag (3 bits), a generation (4 bits) and a slot index
// (9 bits). Looking a handle up checks all three, so a stale handle (its slot
// freed and perhaps reused) or a handle of another kind is refused instead of
// being dereferenced. Freed slots are reused oldest first, which keeps a stale
// handle from matching a new object for as long as possible.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace plat {

enum class HandleKind : uint16_t {
    File = 0,  // HFILE: tag 0 keeps the handles positive as int16_t
    Window = 1,
    DC = 2,
    GdiObject = 3,
    LocalMem = 4,
    GlobalMem = 5,
    Instance = 6,
    Misc = 7,  // icons, cursors and other small read-only things
};

template <typename T>
class HandleTable {
public:
    static constexpr uint16_t kIndexBits = 9;
    static constexpr uint16_t kGenBits = 4;
    static constexpr uint16_t kMaxSlots = (1u << kIndexBits) - 1;  // index 0 is never used

    explicit HandleTable(HandleKind kind) : kind_(kind) {}

    // Takes ownership of the object; returns 0 when the table is full.
    uint16_t Add(std::unique_ptr<T> object) {
        uint16_t index;
        if (!free_.empty()) {
            index = free_.front();
            free_.pop_front();
        } else if (slots_.size() < kMaxSlots) {
            slots_.emplace_back();
            index = static_cast<uint16_t>(slots_.size());
        } else {
            return 0;
        }
        Slot& slot = slots_[index - 1];
        slot.object = std::move(object);
        return Encode(index, slot.generation);
    }

    // The object behind a live handle of this table's kind, or nullptr.
    T* Get(uint16_t handle) const {
        const Slot* slot = Find(handle);
        return slot ? slot->object.get() : nullptr;
    }

    // Releases the object; false for a handle that is not live.
    bool Remove(uint16_t handle) {
        Slot* slot = const_cast<Slot*>(Find(handle));
        if (!slot) return false;
        slot->object.reset();
        slot->generation = static_cast<uint8_t>((slot->generation + 1) & ((1u << kGenBits) - 1));
        free_.push_back(Index(handle));
        return true;
    }

    size_t LiveCount() const {
        size_t n = 0;
        for (const Slot& s : slots_) n += s.object != nullptr;
        return n;
    }

    // Calls f(handle, object&) for every live object, in slot order.
    template <typename F>
    void ForEach(F&& f) const {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].object) f(Encode(static_cast<uint16_t>(i + 1), slots_[i].generation), *slots_[i].object);
        }
    }

    static HandleKind KindOf(uint16_t handle) { return static_cast<HandleKind>(handle >> (kIndexBits + kGenBits)); }

private:
    struct Slot {
        std::unique_ptr<T> object;
        uint8_t generation = 0;
    };

    uint16_t Encode(uint16_t index, uint8_t generation) const {
        return static_cast<uint16_t>((static_cast<uint16_t>(kind_) << (kIndexBits + kGenBits)) |
                                     (generation << kIndexBits) | index);
    }
    static uint16_t Index(uint16_t handle) { return handle & ((1u << kIndexBits) - 1); }
    static uint8_t Generation(uint16_t handle) { return (handle >> kIndexBits) & ((1u << kGenBits) - 1); }

    const Slot* Find(uint16_t handle) const {
        if (KindOf(handle) != kind_) return nullptr;
        uint16_t index = Index(handle);
        if (index == 0 || index > slots_.size()) return nullptr;
        const Slot& slot = slots_[index - 1];
        if (!slot.object || slot.generation != Generation(handle)) return nullptr;
        return &slot;
    }

    HandleKind kind_;
    std::vector<Slot> slots_;
    std::deque<uint16_t> free_;
};

}  // namespace plat
