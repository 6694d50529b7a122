#pragma once

// Memory for the record blocks of the entity lists that one reading fills. The first few
// megabytes are taken from the heap block by block, so a small selection costs no more than
// before; beyond them, blocks are cut from 2 MB chunks aligned for huge pages, so that filling a
// large selection takes one page fault per 2 MB instead of one per 4 KB. Everything is released
// together with the pool, which the lists that use it share.

#include <cstddef>
#include <vector>

namespace vesk {

class BlockPool {
 public:
  BlockPool() = default;
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool();

  // Memory for `bytes` bytes, aligned for any record, that lives as long as the pool.
  void* Allocate(std::size_t bytes);

 private:
  std::vector<void*> singles_;  // blocks taken from the heap one by one
  std::vector<void*> chunks_;   // huge-page chunks
  char* next_ = nullptr;        // free room of the last chunk
  std::size_t left_ = 0;
  std::size_t handed_out_ = 0;
};

}  // namespace vesk
