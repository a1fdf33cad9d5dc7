#pragma once
// Physics2D: the physics world of one app run. Step() is step 3 of the frame: bodies move, then the
// contacts among all colliders taking part are computed, and only then are the begin and end reports
// delivered, so no callback runs in the middle of the pass.
//
// Contacts: a pair of colliders is in contact while their shapes overlap (see Shape2D::CONTACT_SLOP)
// and at least one of them is a trigger; an object's own colliders never touch each other. Reports go
// to both colliders' objects: OnTriggerEnter2D(other) and OnTriggerExit2D(other) reach every active,
// enabled component of the object, once per contact, enter before exit, ends of a pass before its
// begins, the side of the collider created first before the other.
//
// Leaving: when a collider in contact is disabled, destroyed or its object deactivated, each of its
// contacts ends at once, while the leaving collider still exists: the other object hears
// OnTriggerExit2D(leaving collider), and the leaving object's components hear it too if they are still
// active and enabled (a deactivated object's components are not). A side hears an exit only after it
// heard the enter. A disabled collider is not in the world, so it never gets begin reports.
//
// Callbacks may destroy, disable, create or move objects, and may call SyncContacts(): every report is
// checked against the current contacts and live Refs just before it is made.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/shape_2d.hpp"

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;

class Physics2D {
  public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    /// The world of the running app: the one constructed last, while it exists.
    static Physics2D& Instance();
    static bool Exists();

    /// Step 3 of the frame: moves bodies by dt seconds (scaled time), then SyncContacts().
    void Step(float dt);
    /// Computes the contacts under the current transforms and delivers the begin and end reports now.
    void SyncContacts();

    /// The collider under the world point nearest the viewer (smallest world z; on a tie the one created
    /// later), or null. Shapes are taken from the current transforms. Do not keep the pointer past the frame.
    Collider2D* OverlapPoint(Vector2 world) const;
    /// Every collider under the world point, nearest the viewer first. Same ordering and lifetime as above.
    std::vector<Collider2D*> OverlapPointAll(Vector2 world) const;
    /// True when the two colliders were in contact at the last SyncContacts (or Step).
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    /// World units per second squared; dynamic bodies scale it by their gravityScale.
    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 g) { gravity_ = g; }
    /// Colliders taking part now.
    size_t ColliderCount() const { return colliders_.size(); }
    /// Contacts as of the last SyncContacts, less those ended by a collider leaving since.
    size_t ContactCount() const { return contacts_.size(); }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    void Add(Collider2D& c);
    /// report: end its contacts with reports (false from a destructor: the collider is half gone).
    void Remove(Collider2D& c, bool report);
    void Add(Rigidbody2D& b);
    void Remove(Rigidbody2D& b);

    struct Proxy {  // a collider's world bounds during a pass
        float minX, maxX, minY, maxY;
        uint32_t index;  // into colliders_
    };
    struct Pair {
        uint64_t key;
        uint32_t a, b;  // indices into colliders_
    };
    struct Contact {
        uint64_t key;  // smaller collider id in the high half
        Ref<Collider2D> a, b;
        uint8_t told;  // bit 0: a's side heard the enter, bit 1: b's side
    };
    struct Report {
        Contact contact;
        bool begin;
        bool done;
    };

    void ComputePairs();
    void SortOrders();
    static bool OverlapY(const Proxy& p, const Proxy& q) { return p.minY <= q.maxY && q.minY <= p.maxY; }
    /// For bounds that overlap: adds the pair when the shapes touch.
    void TestPair(const Proxy& p, const Proxy& q);
    void Deliver();
    void DeliverBegin(uint64_t key);
    void DeliverEnd(const Contact& c);
    void Notify(const Ref<GameObject>& target, const Ref<Collider2D>& other, bool enter);
    Contact* FindContact(uint64_t key);
    const Contact* FindContact(uint64_t key) const;

    Vector2 gravity_{0.f, -9.81f};
    std::vector<Collider2D*> colliders_;  // registered: enabled, on objects active in the hierarchy
    std::vector<Rigidbody2D*> bodies_;
    bool ordersDirty_ = true;

    // Scratch of a pass, kept between steps so that a steady state allocates nothing.
    std::vector<Shape2D> shapes_;
    std::vector<Proxy> proxies_;
    std::vector<uint8_t> triggerFlags_;
    std::vector<Proxy> triggers_;  // trigger colliders by minX, left in last pass's order to sort quickly
    std::vector<Proxy> solids_;    // solid colliders by minX, likewise
    std::vector<Pair> pairs_;
    std::vector<Contact> contacts_;  // sorted by key
    std::vector<Contact> nextContacts_;
    std::vector<Report> reports_;  // queue of the delivery in progress
    std::vector<Report> beginScratch_;
    std::vector<Ref<Component>> listeners_;  // stack of per-report component snapshots
    size_t reportHead_ = 0;
    bool delivering_ = false;
};

}  // namespace engine
