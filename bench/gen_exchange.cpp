// Writes a synthetic exchange file: bench_gen_exchange ENTITIES OUT [SEED]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "support/exchange_generator.h"

// Builds the whole exchange file in memory from an entity count and a seed, then writes it to OUT
// in one go.
int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: bench_gen_exchange ENTITIES OUT [SEED]\n"
                 "Writes a synthetic exchange file (CP932, CR LF) with ENTITIES entities of every "
                 "kind.\n";
    return 2;
  }
  const long entities = std::strtol(argv[1], nullptr, 10);
  // Text without a leading number parses as 0 and is refused here; the upper bound also keeps the
  // later cast to int lossless.
  if (entities < 1 || entities > 100000000) {
    std::cerr << "bench_gen_exchange: ENTITIES must be between 1 and 100000000\n";
    return 2;
  }
  const std::uint32_t seed =
      argc == 4 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1;
  const std::string bytes =
      vesk::bench::ExchangeGenerator(seed).Generate(static_cast<int>(entities));
  // Binary mode keeps Windows from expanding CR LF to CR CR LF.
  std::ofstream out(argv[2], std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream failed, so this one test covers both.
  if (!out.flush()) {
    std::cerr << "bench_gen_exchange: cannot write " << argv[2] << '\n';
    return 2;
  }
  return 0;
}
