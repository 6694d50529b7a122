#include "data/block_pool.h"

#include <new>

#include "platform/huge_pages.h"

namespace vesk {
namespace {

constexpr std::size_t kChunk = kHugePageSize;
// Handed out block by block before chunks are used: a chunk's unused tail then wastes at most a
// third of what the lists hold.
constexpr std::size_t kSinglesFirst = 2 * kChunk;
constexpr std::size_t kAlign = alignof(std::max_align_t);

}  // namespace

BlockPool::~BlockPool() {
  for (void* block : singles_)
    ::operator delete(block);
  for (void* chunk : chunks_)
    ::operator delete (chunk, std::align_val_t{kChunk});
}

void* BlockPool::Allocate(std::size_t bytes) {
  bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
  if (handed_out_ < kSinglesFirst || bytes > kChunk) {
    if (singles_.size() == singles_.capacity()) singles_.reserve(2 * singles_.size() + 16);
    void* block = ::operator new(bytes);
    singles_.push_back(block);
    handed_out_ += bytes;
    return block;
  }
  if (left_ < bytes) {
    if (chunks_.size() == chunks_.capacity()) chunks_.reserve(2 * chunks_.size() + 16);
    void* chunk = ::operator new (kChunk, std::align_val_t{kChunk});
    AdviseHugePages(chunk, kChunk);
    chunks_.push_back(chunk);
    next_ = static_cast<char*>(chunk);
    left_ = kChunk;
  }
  void* block = next_;
  next_ += bytes;
  left_ -= bytes;
  handed_out_ += bytes;
  return block;
}

}  // namespace vesk
