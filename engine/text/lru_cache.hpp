#pragma once
// A small least-recently-used cache bounded by a number of entries and, optionally, by a total cost (bytes
// of the cached values, say); the text engine keeps its measured and rendered results in these.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>


namespace engine {

template <typename Value>
class LruCache {
public:
    /// At most capacity entries whose costs add up to at most maxCost (the newest entry always stays).
    explicit LruCache(size_t capacity, size_t maxCost = SIZE_MAX)
        : capacity_(capacity ? capacity : 1), maxCost_(maxCost) {}

    /// The cached value, now the most recent; null when absent. Valid until the next Put or Clear.
    const Value* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }
    /// Stores a value as the most recent, evicting the least recent past the capacity.
    const Value& Put(const std::string& key, Value value, size_t cost = 1) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            totalCost_ -= it->second->cost;
            order_.erase(it->second);
            index_.erase(it);
        }
        order_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, order_.begin());
        totalCost_ += cost;
        while (order_.size() > 1 && (order_.size() > capacity_ || totalCost_ > maxCost_)) {
            totalCost_ -= order_.back().cost;
            index_.erase(order_.back().key);
            order_.pop_back();
        }
        return order_.front().value;
    }
    size_t Size() const { return order_.size(); }
    /// Sum of the costs of the entries held.
    size_t TotalCost() const { return totalCost_; }
    void Clear() {
        index_.clear();
        order_.clear();
        totalCost_ = 0;
    }

private:
    struct Entry {
        std::string key;
        Value value;
        size_t cost;
    };
    size_t capacity_;
    size_t maxCost_;
    size_t totalCost_ = 0;
    std::list<Entry> order_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
