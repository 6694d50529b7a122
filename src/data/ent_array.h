#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "data/block_pool.h"

namespace vesk {

// An entity list: records in blocks of 256 that are allocated as the list grows and never move,
// so reading a large selection neither copies records nor holds two copies of a list at once.
// Callers index it (0 … count − 1) with the matching count field (EntLineN …). While a reader
// fills it, its blocks may come from a pool shared with the container's other lists.
template <class T>
class EntArray {
 public:
  EntArray() = default;
  EntArray(const EntArray& other) {
    for (std::size_t i = 0; i < other.size_; ++i)
      push_back(other[i]);
  }
  EntArray(EntArray&& other) noexcept
      : blocks_(std::move(other.blocks_)),
        size_(std::exchange(other.size_, 0)),
        own_blocks_(std::exchange(other.own_blocks_, 0)),
        pool_(std::move(other.pool_)) {
    other.blocks_.clear();
  }
  EntArray& operator=(const EntArray& other) {
    if (this != &other) {
      EntArray copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  EntArray& operator=(EntArray&& other) noexcept {
    if (this != &other) {
      clear();
      blocks_ = std::move(other.blocks_);
      other.blocks_.clear();
      size_ = std::exchange(other.size_, 0);
      own_blocks_ = std::exchange(other.own_blocks_, 0);
      pool_ = std::move(other.pool_);
    }
    return *this;
  }
  ~EntArray() { clear(); }

  // Takes the blocks added from now on from `pool`, unless the list uses a pool already.
  void UsePool(std::shared_ptr<BlockPool> pool) {
    if (pool_) return;
    own_blocks_ = blocks_.size();
    pool_ = std::move(pool);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return blocks_[i >> kShift][i & kMask]; }
  const T& operator[](std::size_t i) const { return blocks_[i >> kShift][i & kMask]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if ((size_ >> kShift) == blocks_.size()) AddBlock();
    T* slot = blocks_[size_ >> kShift] + (size_ & kMask);
    ::new (static_cast<void*>(slot)) T(std::forward<Args>(args)...);
    ++size_;
    return *slot;
  }
  void push_back(const T& record) { emplace_back(record); }

  // Destroys the records and releases the blocks; the list no longer uses a pool.
  void clear() {
    for (std::size_t i = size_; i > 0; --i)
      (*this)[i - 1].~T();
    const std::size_t own = pool_ ? own_blocks_ : blocks_.size();
    for (std::size_t k = 0; k < own; ++k)
      Allocator().deallocate(blocks_[k], kBlock);
    blocks_.clear();
    size_ = 0;
    own_blocks_ = 0;
    pool_.reset();
  }

 private:
  static constexpr std::size_t kShift = 8;
  static constexpr std::size_t kBlock = std::size_t{1} << kShift;
  static constexpr std::size_t kMask = kBlock - 1;
  using Allocator = std::allocator<T>;

  void AddBlock() {
    // Room for the block's address first, so that storing it cannot fail once the block is
    // allocated; the table of blocks grows geometrically.
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 1);
    blocks_.push_back(pool_ ? static_cast<T*>(pool_->Allocate(kBlock * sizeof(T)))
                            : Allocator().allocate(kBlock));
  }

  std::vector<T*> blocks_;
  std::size_t size_ = 0;
  std::size_t own_blocks_ = 0;  // with a pool: the leading blocks allocated before it
  std::shared_ptr<BlockPool> pool_;
};

}  // namespace vesk
