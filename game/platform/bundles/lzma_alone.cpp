#include "game/platform/bundles/lzma_alone.h"

#include <fcntl.h>
#include <lzma.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace zenth {

std::string LzmaAlone::Decompress(const Path& input, const Path& output, const std::atomic<bool>& stop) {
  std::ifstream in(input, std::ios::binary);
  if (!in) return "cannot open " + input.string();
  unsigned char header[13];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return "the file is shorter than its header";
  uint64_t stated = 0;
  for (int i = 0; i < 8; ++i) stated |= uint64_t{header[5 + i]} << (8 * i);
  const bool known = stated != UINT64_MAX;

  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_decoder(&stream, uint64_t{1} << 30) != LZMA_OK) return "the decoder cannot start";
  struct End {
    lzma_stream* stream;
    ~End() { lzma_end(stream); }
  } end{&stream};

  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot create " + output.string();
  std::vector<uint8_t> inBuffer(1 << 16), outBuffer(1 << 16);
  stream.next_in = header;
  stream.avail_in = sizeof header;
  uint64_t written = 0;
  lzma_action action = LZMA_RUN;
  for (;;) {
    if (stop.load()) return "stopped";
    if (stream.avail_in == 0 && action == LZMA_RUN) {
      in.read(reinterpret_cast<char*>(inBuffer.data()), static_cast<std::streamsize>(inBuffer.size()));
      stream.next_in = inBuffer.data();
      stream.avail_in = static_cast<size_t>(in.gcount());
      if (stream.avail_in == 0) action = LZMA_FINISH;
    }
    stream.next_out = outBuffer.data();
    stream.avail_out = outBuffer.size();
    const lzma_ret result = lzma_code(&stream, action);
    const size_t produced = outBuffer.size() - stream.avail_out;
    out.write(reinterpret_cast<const char*>(outBuffer.data()), static_cast<std::streamsize>(produced));
    written += produced;
    if (known && written > stated) return "the data is longer than its stated size";
    if (result == LZMA_STREAM_END) break;
    if (result != LZMA_OK) {
      return result == LZMA_BUF_ERROR ? "the data ends early" : "the data is damaged (" + std::to_string(result) + ")";
    }
  }
  out.close();
  if (!out) return "cannot write " + output.string();
  if (known && written != stated) return "the data is shorter than its stated size";
  // The unpacked bundle is renamed into place later: its bytes are on the disk before its name is.
  const int file = open(output.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = file >= 0 && fsync(file) == 0;
  if (file >= 0) close(file);
  if (!synced) return "cannot sync " + output.string();
  return {};
}

}  // namespace zenth
