#pragma once
// Event<Args...>: a list of subscribers called in subscription order. Subscribing returns a token;
// a subscriber is removed by its token or, for a member function, by the same object and function.
// Raising calls every subscriber present when the raise began and not removed since; subscribers
// added during a raise are called from the next raise on.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a free handler; the token removes it.
    EventToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}); }
    /// Adds object->method; removable by token or by the same object and method.
    template <typename T>
    EventToken Subscribe(T* object, void (T::*method)(Args...)) {
        return Add([object, method](Args... args) { (object->*method)(args...); }, object, KeyOf(method));
    }
    void Unsubscribe(EventToken token) {
        for (auto& s : subs_)
            if (s.token == token) s.live = false;
        Prune();
    }
    /// Removes the first subscription of object->method (like removing a delegate once).
    template <typename T>
    void Unsubscribe(T* object, void (T::*method)(Args...)) {
        const auto key = KeyOf(method);
        for (auto& s : subs_)
            if (s.live && s.object == object && s.key == key) {
                s.live = false;
                break;
            }
        Prune();
    }
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { *alive_ = false; }

    /// Calls every subscriber in subscription order. A handler may destroy the event's owner: the
    /// raise then stops without touching the event again.
    void Raise(Args... args) {
        const std::shared_ptr<bool> alive = alive_;
        ++raising_;
        const size_t n = subs_.size();
        for (size_t i = 0; i < n; ++i)
            if (subs_[i].live) {
                Handler h = subs_[i].handler;  // a copy: the handler may unsubscribe itself
                h(args...);
                if (!*alive) return;
            }
        --raising_;
        Prune();
    }
    size_t SubscriberCount() const {
        size_t n = 0;
        for (auto& s : subs_) n += s.live ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& s : subs_) s.live = false;
        Prune();
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Sub {
        EventToken token;
        Handler handler;
        const void* object;
        Key key;
        bool live;
    };
    template <typename M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    EventToken Add(Handler h, const void* object, Key key) {
        subs_.push_back({nextToken_, std::move(h), object, key, true});
        return nextToken_++;
    }
    void Prune() {
        if (raising_) return;
        std::erase_if(subs_, [](const Sub& s) { return !s.live; });
    }
    std::vector<Sub> subs_;
    EventToken nextToken_ = 1;
    int raising_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Ends a subscription when it goes out of scope (keep one as a member of the subscriber).
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <typename E>
    ScopedSubscription(E& event, EventToken token) : end_([&event, token] { event.Unsubscribe(token); }) {}
    ScopedSubscription(ScopedSubscription&& o) noexcept : end_(std::exchange(o.end_, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            end_ = std::exchange(o.end_, {});
        }
        return *this;
    }
    ~ScopedSubscription() { Reset(); }
    /// Ends the subscription now.
    void Reset() {
        if (end_) std::exchange(end_, {})();
    }

private:
    std::function<void()> end_;
};

}  // namespace engine
