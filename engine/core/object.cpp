#include "engine/core/object.hpp"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so that a default Ref never resolves
    std::vector<uint32_t> free;
};
HandleTable& Table() {
    static HandleTable table;
    return table;
}
}  // namespace

Object::Object() {
    HandleTable& t = Table();
    if (!t.free.empty()) {
        handleIndex_ = t.free.back();
        t.free.pop_back();
    } else {
        handleIndex_ = uint32_t(t.slots.size());
        t.slots.push_back(Slot{});
    }
    Slot& s = t.slots[handleIndex_];
    s.object = this;
    handleGeneration_ = s.generation;
}

Object::~Object() {
    HandleTable& t = Table();
    Slot& s = t.slots[handleIndex_];
    s.object = nullptr;
    ++s.generation;  // every Ref taken so far now reads as null
    t.free.push_back(handleIndex_);
}

Object* Object::Resolve(uint32_t index, uint32_t generation) {
    HandleTable& t = Table();
    if (index == 0 || index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace engine
