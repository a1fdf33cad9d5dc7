/*
 * Keeps the lists of colliders and bodies, finds which collider pairs overlap and tells both
 * objects when a contact begins or ends. A step moves the bodies, then SyncContacts builds a
 * sorted list of touching pairs and merges it with the sorted contacts of the last pass; the
 * differences go into one report queue that Deliver empties. Callbacks can re-enter this code, so
 * contacts are looked up again by key and objects are held by Ref across them. Colliders and
 * bodies carry their own list index, which must match their slot.
 */
#include "engine/physics/physics_2d.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {
namespace {
Physics2D* current_physics = nullptr;

// Sorting by this key orders pairs by lower id, then by higher. Ids 3 and 7 give 3 * 2^32 + 7; the
// caller must put the lower id first.
uint64_t PairKey(uint32_t lowId, uint32_t highId) {
    return (uint64_t(lowId) << 32) | highId;
}
bool Involves(uint64_t key, uint32_t id) {
    return uint32_t(key >> 32) == id || uint32_t(key) == id;
}

// Nearly sorted from the last step, so this is close to one pass.
template <typename P>
void InsertionSort(std::vector<P>& v) {
    // With minX 1, 4, 3 only the 3 moves, one slot back; equal entries keep their order.
    for (size_t i = 1; i < v.size(); ++i) {
        const P x = v[i];
        size_t j = i;
        for (; j > 0 && x.minX < v[j - 1].minX; --j) v[j] = v[j - 1];
        v[j] = x;
    }
}
// Same product as GameObject::LocalToWorld (the parent's map times the local one), keeping the parent's
// map while consecutive colliders share it: siblings register together. Valid for one pass in which
// no game code runs, so nothing moves under it.
class MapCache {
  public:
    Transform2D MapOf(const GameObject& g) {
        const Transform2D local =
            Transform2D::FromLocal(g.GetLocalPosition(), g.GetLocalEulerAngles(), g.GetLocalScale());
        const GameObject* parent = g.parent();
        // A root's local map is its world map. Returning here also means the initial null
        // lastParent_ never matches, so the first child computes its parent's map.
        if (!parent) return local;
        if (parent != lastParent_) {
            parentMap_ = parent->LocalToWorld();
            lastParent_ = parent;
        }
        return parentMap_ * local;
    }

  private:
    const GameObject* lastParent_ = nullptr;
    Transform2D parentMap_;
};
}  // namespace

Physics2D::Physics2D() {
    current_physics = this;
}

Physics2D::~Physics2D() {
    // Components may outlive the world; with world_ cleared, their later Leave does nothing
    // instead of reaching into a dead world.
    for (Collider2D* c : colliders_) c->world_ = nullptr;
    for (Rigidbody2D* b : bodies_) b->world_ = nullptr;
    // A newer world may have taken over already and must stay current.
    if (current_physics == this) current_physics = nullptr;
}

Physics2D& Physics2D::Instance() {
    // Needs a living world, so check Exists() first, as the OnEnable methods do.
    return *current_physics;
}
bool Physics2D::Exists() {
    return current_physics != nullptr;
}

void Physics2D::Add(Collider2D& c) {
    c.world_ = this;
    // The index lets Remove find the slot without a search. Contacts wait for the next
    // SyncContacts.
    c.worldIndex_ = colliders_.size();
    colliders_.push_back(&c);
    ordersDirty_ = true;
}

void Physics2D::Remove(Collider2D& c, bool report) {
    const size_t i = c.worldIndex_;
    // The last collider fills the gap, so no other has to shift: removing slot 1 of 4 moves the
    // one in slot 3 to slot 1 and updates its index. The last one just rewrites its own slot.
    colliders_[i] = colliders_.back();
    colliders_[i]->worldIndex_ = i;
    colliders_.pop_back();
    c.world_ = nullptr;
    // The sorted proxies hold indices into colliders_, which may now name another collider.
    ordersDirty_ = true;

    // End its contacts now, while it still exists to be named as the other side.
    const uint32_t id = c.id_;
    std::vector<Contact> ended;
    for (const Contact& k : contacts_)
        if (Involves(k.key, id)) ended.push_back(k);
    // During a delivery an end may still be queued although its contact has left contacts_, so the
    // search must go on.
    if (ended.empty() && !delivering_) return;
    // Erased before any callback runs, so a callback that removes the other collider cannot end
    // the same contact twice.
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [id](const Contact& k) { return Involves(k.key, id); }),
                    contacts_.end());
    if (delivering_)
        for (size_t r = reportHead_; r < reports_.size(); ++r)
            if (!reports_[r].done && !reports_[r].begin && Involves(reports_[r].contact.key, id)) {
                // Takes the queued end over, so that it is made once, now, while the collider
                // still exists. Queued begins need no mark: DeliverBegin finds no contact for
                // them.
                reports_[r].done = true;
                ended.push_back(reports_[r].contact);
            }
    if (report)
        for (const Contact& k : ended) DeliverEnd(k);
}

void Physics2D::Add(Rigidbody2D& b) {
    b.world_ = this;
    b.worldIndex_ = bodies_.size();
    bodies_.push_back(&b);
}

void Physics2D::Remove(Rigidbody2D& b) {
    const size_t i = b.worldIndex_;
    bodies_[i] = bodies_.back();
    bodies_[i]->worldIndex_ = i;
    bodies_.pop_back();
    b.world_ = nullptr;
}

void Physics2D::Step(float dt) {
    // Moving bodies runs no game code, so the list cannot change under the loop.
    for (Rigidbody2D* b : bodies_) b->Integrate(dt, gravity_);
    SyncContacts();
}

void Physics2D::ComputePairs() {
    const size_t n = colliders_.size();
    shapes_.resize(n);
    proxies_.resize(n);
    // New slots get 2, which equals neither flag value, so they force a rebuild of the orders.
    triggerFlags_.resize(n, 2);
    MapCache maps;
    for (size_t i = 0; i < n; ++i) {
        const Collider2D& c = *colliders_[i];
        shapes_[i] = c.WorldShape(maps.MapOf(c.gameObject()));
        const Rect r = shapes_[i].Bounds();
        proxies_[i] = {r.x, r.x + r.width, r.y, r.y + r.height, uint32_t(i)};
        const uint8_t trigger = c.isTrigger ? 1 : 0;
        if (triggerFlags_[i] != trigger) ordersDirty_ = true;
        triggerFlags_[i] = trigger;
    }
    SortOrders();

    pairs_.clear();
    const size_t nt = triggers_.size(), ns = solids_.size();
    // Trigger against trigger: the usual sweep along x.
    for (size_t a = 0; a < nt; ++a) {
        // Ascending minX lets the inner loop stop early: if t spans 0 to 4 and the next triggers
        // start at 1, 3 and 6, the 6 ends it.
        const Proxy& t = triggers_[a];
        for (size_t b = a + 1; b < nt && triggers_[b].minX <= t.maxX; ++b)
            if (OverlapY(t, triggers_[b])) TestPair(t, triggers_[b]);
    }
    // Trigger against solid, never solid against solid. Each pair overlapping on x is found once: either
    // the solid starts within the trigger's span, or the trigger starts (strictly later) within the solid's.
    size_t s0 = 0;
    // s0 only moves forward, since a solid starting before this trigger also starts before the
    // later ones.
    for (size_t a = 0; a < nt; ++a) {
        const Proxy& t = triggers_[a];
        while (s0 < ns && solids_[s0].minX < t.minX) ++s0;
        for (size_t b = s0; b < ns && solids_[b].minX <= t.maxX; ++b)
            if (OverlapY(t, solids_[b])) TestPair(t, solids_[b]);
    }
    // t0 skips equal starts too: a trigger and a solid both starting at 2 were already paired by
    // the loop above.
    size_t t0 = 0;
    for (size_t b = 0; b < ns; ++b) {
        const Proxy& q = solids_[b];
        while (t0 < nt && triggers_[t0].minX <= q.minX) ++t0;
        for (size_t a = t0; a < nt && triggers_[a].minX <= q.maxX; ++a)
            if (OverlapY(triggers_[a], q)) TestPair(triggers_[a], q);
    }
    // SyncContacts merges this list with contacts_, so both must be in key order.
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void Physics2D::SortOrders() {
    if (ordersDirty_) {
        triggers_.clear();
        solids_.clear();
        for (const Proxy& p : proxies_) (triggerFlags_[p.index] ? triggers_ : solids_).push_back(p);
        auto byMinX = [](const Proxy& x, const Proxy& y) { return x.minX < y.minX; };
        std::sort(triggers_.begin(), triggers_.end(), byMinX);
        std::sort(solids_.begin(), solids_.end(), byMinX);
        ordersDirty_ = false;
        return;
    }
    // Membership and indices still hold, so only the bounds are refreshed and last pass's order is
    // the starting point.
    for (Proxy& p : triggers_) p = proxies_[p.index];
    for (Proxy& p : solids_) p = proxies_[p.index];
    InsertionSort(triggers_);
    InsertionSort(solids_);
}

void Physics2D::TestPair(const Proxy& p, const Proxy& q) {
    const Collider2D* ci = colliders_[p.index];
    const Collider2D* cj = colliders_[q.index];
    if (&ci->gameObject() == &cj->gameObject()) return;  // an object does not touch itself
    if (!Shape2D::Overlap(shapes_[p.index], shapes_[q.index])) return;
    // The lower id becomes side a, which is why the collider created first is reported to first.
    if (ci->id_ < cj->id_)
        pairs_.push_back({PairKey(ci->id_, cj->id_), p.index, q.index});
    else
        pairs_.push_back({PairKey(cj->id_, ci->id_), q.index, p.index});
}

void Physics2D::SyncContacts() {
    ComputePairs();
    nextContacts_.clear();
    beginScratch_.clear();
    size_t i = 0, j = 0;
    // Merges two sorted lists: contacts 5 and 8 against pairs 8 and 9 end 5, keep 8 and begin 9. A
    // kept contact carries its told bits along, so a later end knows which sides heard the enter.
    while (i < contacts_.size() || j < pairs_.size()) {
        if (j == pairs_.size() || (i < contacts_.size() && contacts_[i].key < pairs_[j].key)) {
            reports_.push_back({contacts_[i++], false, false});
        } else if (i == contacts_.size() || pairs_[j].key < contacts_[i].key) {
            const Pair& p = pairs_[j++];
            const Contact c{p.key, Ref<Collider2D>(colliders_[p.a]), Ref<Collider2D>(colliders_[p.b]), 0};
            nextContacts_.push_back(c);
            beginScratch_.push_back({c, true, false});
        } else {
            nextContacts_.push_back(contacts_[i++]);
            ++j;
        }
    }
    contacts_.swap(nextContacts_);
    // Ends first: an object crossing from one area into the next leaves the old one before entering.
    reports_.insert(reports_.end(), beginScratch_.begin(), beginScratch_.end());
    // A callback that syncs again only queues its reports; the delivery in progress makes them.
    if (!delivering_) Deliver();
}

void Physics2D::Deliver() {
    struct Guard {  // leaves the queue clean even if a callback throws
        Physics2D& w;
        ~Guard() {
            w.reports_.clear();
            w.reportHead_ = 0;
            w.delivering_ = false;
        }
    } guard{*this};
    delivering_ = true;
    while (reportHead_ < reports_.size()) {
        Report& r = reports_[reportHead_++];
        if (r.done) continue;
        r.done = true;
        if (r.begin) {
            DeliverBegin(r.contact.key);
        } else {
            const Contact c = r.contact;  // the queue may grow under the callbacks
            DeliverEnd(c);
        }
    }
}

void Physics2D::DeliverBegin(uint64_t key) {
    for (uint8_t side = 0; side < 2; ++side) {
        // Looked up again for each side: a callback may have ended the contact.
        Contact* c = FindContact(key);
        if (!c) return;
        // Marked before the callback, so that this side still hears the exit if the callback ends
        // the contact. The Refs are copied because contacts_ may change meanwhile.
        c->told |= uint8_t(1u << side);
        const Ref<Collider2D> self = side == 0 ? c->a : c->b;
        const Ref<Collider2D> other = side == 0 ? c->b : c->a;
        Collider2D* s = self.Get();
        if (!s || !other) return;
        Notify(Ref<GameObject>(&s->gameObject()), other, true);
    }
}

void Physics2D::DeliverEnd(const Contact& c) {
    for (uint8_t side = 0; side < 2; ++side) {
        if (!(c.told & (1u << side))) continue;
        const Ref<Collider2D>& self = side == 0 ? c.a : c.b;
        const Ref<Collider2D>& other = side == 0 ? c.b : c.a;
        Collider2D* s = self.Get();
        if (!s || !other) continue;
        Notify(Ref<GameObject>(&s->gameObject()), other, false);
    }
}

void Physics2D::Notify(const Ref<GameObject>& target, const Ref<Collider2D>& other, bool enter) {
    GameObject* g = target.Get();
    if (!g) return;
    // Snapshot the listeners on a shared stack: a nested delivery pushes above and pops back to here.
    const size_t base = listeners_.size();
    for (auto& comp : g->components()) listeners_.emplace_back(comp.get());
    const size_t top = listeners_.size();
    // Goes by index because a nested delivery may reallocate listeners_. Components added by a
    // callback are not in the snapshot and miss this report.
    for (size_t k = base; k < top; ++k) {
        Component* comp = listeners_[k].Get();
        Collider2D* o = other.Get();
        if (!o) break;
        if (!comp || !comp->isActiveAndEnabled()) continue;
        if (enter)
            comp->OnTriggerEnter2D(*o);
        else
            comp->OnTriggerExit2D(*o);
    }
    listeners_.resize(base);
}

Physics2D::Contact* Physics2D::FindContact(uint64_t key) {
    // Binary search works because the merge writes contacts_ in key order and the erase in Remove
    // preserves it.
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Contact& c, uint64_t k) { return c.key < k; });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

const Physics2D::Contact* Physics2D::FindContact(uint64_t key) const {
    return const_cast<Physics2D*>(this)->FindContact(key);
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // Keys are stored lower id first, so the order of the arguments does not matter.
    const uint32_t lo = std::min(a.id_, b.id_), hi = std::max(a.id_, b.id_);
    return FindContact(PairKey(lo, hi)) != nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) const {
    struct Hit {
        Collider2D* c;
        float z;
    };
    std::vector<Hit> hits;
    MapCache maps;
    for (Collider2D* c : colliders_) {
        const Transform2D m = maps.MapOf(c->gameObject());
        if (c->WorldShape(m).Contains(world)) hits.push_back({c, m.z});
    }
    // Hits with (z, id) of (0, 4), (0, 9) and (-1, 2) come out as ids 2, 9, 4.
    std::sort(hits.begin(), hits.end(),
              [](const Hit& x, const Hit& y) { return x.z != y.z ? x.z < y.z : x.c->id_ > y.c->id_; });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world) const {
    Collider2D* best = nullptr;
    float bestZ = 0;
    MapCache maps;
    for (Collider2D* c : colliders_) {
        const Transform2D m = maps.MapOf(c->gameObject());
        if (!c->WorldShape(m).Contains(world)) continue;
        // Same order as OverlapPointAll, found in one pass without a sort. The first hit is taken
        // by the null test, so the starting bestZ is never compared.
        if (!best || m.z < bestZ || (m.z == bestZ && c->id_ > best->id_)) {
            best = c;
            bestZ = m.z;
        }
    }
    return best;
}

}  // namespace engine
