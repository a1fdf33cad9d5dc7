#pragma once
// Every scene object and component is an Object: it owns a slot in the handle table, so that a Ref to
// it can tell, in constant time, whether it still exists.
#include <cstdint>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Index of this object's slot in the handle table; stable for the object's life.
    uint32_t HandleIndex() const { return handleIndex_; }
    /// Generation of the slot when this object took it.
    uint32_t HandleGeneration() const { return handleGeneration_; }

    /// The live object in slot index if its generation still matches, else null.
    static Object* Resolve(uint32_t index, uint32_t generation);

private:
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
};

}  // namespace engine
