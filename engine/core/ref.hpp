#pragma once
// Ref<T>: a generation-checked handle to a GameObject or Component. It reads as null once its object is
// destroyed, so it never dangles. Keep Refs, not raw pointers, across frames.
#include <cstdint>

#include "engine/core/object.hpp"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* object) {  // NOLINT: a Ref is taken from a pointer as freely as the pointer itself
        if (object) {
            index_ = object->HandleIndex();
            generation_ = object->HandleGeneration();
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT: upcast

    /// The object, or null once it is destroyed. Do not keep the pointer past the current frame.
    T* Get() const { return static_cast<T*>(Object::Resolve(index_, generation_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
