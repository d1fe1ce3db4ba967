// Reading a document by its ident from a synthetic encyclopedia of 80,000
// documents, next to the physical floor: the same bytes (the index entry and
// the record) read with raw pread into a ready buffer, nothing parsed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <vector>

#include "datatool/synthcommand.h"
#include "store/documentstore.h"
#include "store/documentwriter.h"
#include "synthcorpus.h"

namespace {

// Corpus size taken from the shared synthetic corpus, so every ident from 1 to kDocuments names a
// stored document.
constexpr std::int32_t kDocuments = bench::kCorpusDocuments;

// Reads every document once to record its position and record length, so the floor benchmark can
// read the same bytes without parsing anything.
struct Corpus {
  std::filesystem::path folder;
  std::vector<std::int32_t> idents;     // random read order
  std::vector<std::int32_t> positions;  // by ident - 1
  std::vector<std::size_t> lengths;     // record length by ident - 1

  Corpus() : folder(bench::SyntheticCorpus()) {
    const store::DocumentStore documents(Data());
    for (std::int32_t ident = 1; ident <= kDocuments; ++ident) {
      const auto record = documents.LoadDocumentByIdent(ident);
      positions.push_back(record.Position);
      // The length is found by encoding the same synthetic document again, giving the exact byte
      // count the floor reads for this ident.
      lengths.push_back(store::EncodeRecord(datatool::SynthDocument(ident, kDocuments)).size());
    }
    // The fixed seed gives every run the same 100,000 idents, each drawn uniformly from 1 to
    // kDocuments inclusive.
    std::mt19937 random(42);
    std::uniform_int_distribution<std::int32_t> pick(1, kDocuments);
    for (int i = 0; i < 100000; ++i) idents.push_back(pick(random));
  }
  // The trailing slash lets callers append a file name directly, as BM_RawPreadFloor does.
  std::string Data() const { return (folder / "data").string() + "/"; }
};

// Built on first call and shared by both benchmarks; each calls it before its timed loop, so
// set-up is never timed.
const Corpus& TheCorpus() {
  static const Corpus corpus;
  return corpus;
}

void BM_LoadDocumentByIdent(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  // The store is opened once, outside the loop, so only the lookups are timed.
  const store::DocumentStore documents(corpus.Data());
  std::size_t i = 0, bytes = 0;
  for (auto _ : state) {
    // The index wraps modulo 100,000, so long runs replay the same sequence.
    const auto record = documents.LoadDocumentByIdent(corpus.idents[i++ % corpus.idents.size()]);
    bytes += record.Body.size();
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_LoadDocumentByIdent);

void BM_RawPreadFloor(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  const int qdb = ::open((corpus.Data() + store::kDocumentFile).c_str(), O_RDONLY);
  const int iqv = ::open((corpus.Data() + store::kIdentIndexFile).c_str(), O_RDONLY);
  std::vector<char> buffer(1 << 20);
  std::size_t i = 0, bytes = 0;
  for (auto _ : state) {
    const std::int32_t ident = corpus.idents[i++ % corpus.idents.size()];
    std::int32_t position = 0;
    // The index entry for ident n is four bytes at offset (n - 1) * 4; ident 3 reads bytes 8 to
    // 11.
    benchmark::DoNotOptimize(::pread(iqv, &position, 4, (ident - 1) * 4));
    const auto length = corpus.lengths[static_cast<std::size_t>(ident) - 1];
    // Positions count from 1, so position 1 means file offset 0.
    benchmark::DoNotOptimize(::pread(qdb, buffer.data(), length, position - 1));
    bytes += length;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  ::close(qdb);
  ::close(iqv);
}
BENCHMARK(BM_RawPreadFloor);

}  // namespace

BENCHMARK_MAIN();
