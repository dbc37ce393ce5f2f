/*
 * Reads Ogg Vorbis files through vorbisfile, either whole or piece by piece. Open hands the
 * library a FILE through callbacks, takes the format and length from it and refuses chained
 * streams whose links differ in format. ReadAll then decodes everything and gathers warnings about
 * damage, while Seek and Read serve streaming. All of them share one decoder state and one file
 * position, so a whole read and a streamed read on the same reader disturb each other.
 */
#include "engine/audio/VorbisReader.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

// The largest Ogg page: a header of 27 bytes, 255 lacing values and 255 segments of 255 bytes.
constexpr long kMaxPageBytes = 27 + 255 + 255 * 255;
// Upper bound of frames asked for in one library call; the library may return fewer.
constexpr int kChunkFrames = 4096;

// These callbacks get back the FILE pointer that Open passes to ov_open_callbacks.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* file) {
  return std::fread(out, size, count, static_cast<std::FILE*>(file));
}

int Seek(void* file, ogg_int64_t offset, int whence) {
  return std::fseek(static_cast<std::FILE*>(file), static_cast<long>(offset), whence);
}

long Tell(void* file) {
  return std::ftell(static_cast<std::FILE*>(file));
}

// The reader owns the file, so the library must not close it.
constexpr ov_callbacks kCallbacks{&Read, &Seek, nullptr, &Tell};

std::string Describe(long error) {
  switch (error) {
    case OV_EREAD:
      return "read error";
    case OV_ENOTVORBIS:
      return "not an Ogg Vorbis stream";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EBADHEADER:
      return "damaged Vorbis header";
    case OV_EBADLINK:
      return "damaged Ogg link";
    default:
      return "corrupt Vorbis stream (error " + std::to_string(error) + ")";
  }
}

// Whether the last whole page of the file marks the end of its stream; a file cut short mid-page
// or between pages ends on a page that does not.
bool EndsOnLastPage(std::FILE* file) {
  // This moves the file position under the library's feet, so ReadAll calls it only after its
  // decoding loop has finished.
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file);
  if (size <= 0) return false;
  // Two maximal pages are enough: if the file ends in a cut page of up to 65307 bytes, the whole
  // page before it still fits into the 130614 bytes read.
  const long tail = std::min(size, 2 * kMaxPageBytes);
  std::fseek(file, size - tail, SEEK_SET);
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, tail);
  ogg_sync_wrote(&sync,
                 static_cast<long>(std::fread(buffer, 1, static_cast<std::size_t>(tail), file)));
  bool ends = false;
  ogg_page page;
  // A negative step means bytes skipped while looking for a page start, as happens when the tail
  // begins mid-page; 0 means no further whole page. Each page found overwrites `ends`, so the last
  // one decides.
  for (long step; (step = ogg_sync_pageseek(&sync, &page)) != 0;)
    if (step > 0) ends = ogg_page_eos(&page) != 0;
  ogg_sync_clear(&sync);
  return ends;
}

// A null info, which ov_info gives for a link it cannot answer for, counts as a different format.
bool SameFormat(const vorbis_info* info, const ClipFormat& format) {
  return info && info->channels == format.channels && info->rate == format.sample_rate;
}

}  // namespace

std::unique_ptr<ClipReader> VorbisReader::Open(FileHandle file, std::string& error) {
  // The library's state points into itself, so it is opened in place.
  auto reader = std::unique_ptr<VorbisReader>(new VorbisReader(std::move(file), {}));
  OggVorbis_File* vorbis = &reader->vorbis_;
  if (const int result = ov_open_callbacks(reader->File(), vorbis, nullptr, 0, kCallbacks);
      result != 0) {
    error = Describe(result);
    return nullptr;
  }
  // Set only after a successful open, so that the destructor clears the library's state just when
  // there is one; the early return below for a format change relies on it.
  reader->opened_ = true;
  const vorbis_info* info = ov_info(vorbis, -1);
  // A negative total means the length is unknown, and the format then reports 0 frames.
  const ogg_int64_t frames = ov_pcm_total(vorbis, -1);
  // Rates beyond int are refused later as absurd.
  reader->SetFormat({info->channels, static_cast<int>(std::min<long>(info->rate, INT32_MAX)),
                     frames < 0 ? 0 : frames});
  // An Ogg file may chain several streams. ReadAll and Read use one channel count throughout, so a
  // link with another count or rate would garble the interleaving or the speed.
  for (int link = 1; link < ov_streams(vorbis); ++link) {
    if (!SameFormat(ov_info(vorbis, link), reader->Format())) {
      error = "the stream changes its format midway";
      return nullptr;
    }
  }
  return reader;
}

VorbisReader::~VorbisReader() {
  // The destructor's body runs before the base class is destroyed, so the reader's file still
  // exists here.
  if (opened_) ov_clear(&vorbis_);
}

// Decodes from the library's current position without rewinding, which is the start right after
// Open. Returns an empty string on success; on an error `samples` may hold what was decoded so
// far.
std::string VorbisReader::ReadAll(std::vector<float>& samples, std::vector<std::string>& warnings) {
  const int channels = Format().channels;
  samples.clear();
  samples.reserve(static_cast<std::size_t>(Format().frames * channels));
  int holes = 0;
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    const long frames = ov_read_float(&vorbis_, &pcm, kChunkFrames, &link);
    if (frames == 0) break;
    // OV_HOLE is negative too, so it must be tested before the general error check; decoding can
    // go on after it.
    if (frames == OV_HOLE) {
      ++holes;
      continue;
    }
    if (frames < 0) return Describe(frames);
    // Checked before appending, so the vector never grows past the limit. The limit counts single
    // values, not frames: 1000 stereo frames count as 2000.
    if (static_cast<std::int64_t>(samples.size()) + frames * channels > kMaxClipSamples)
      return "decodes to more samples than a clip may have";
    // The library returns one array per channel; clips hold the channels interleaved, frame by
    // frame.
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
  }
  if (holes > 0)
    warnings.push_back(std::to_string(holes) + " damaged parts of the stream were skipped");
  if (!EndsOnLastPage(File()))
    warnings.push_back("the stream ends without its last page (the file is truncated or damaged)");
  return {};
}

bool VorbisReader::Seek(std::int64_t frame) {
  return ov_pcm_seek(&vorbis_, frame) == 0;
}

// Returns the frames written, 0 at the end and -1 on an error. A call may deliver less than asked,
// at most 4096 frames, so a caller wanting more has to call again; `out` needs room for `frames`
// times the channel count.
long VorbisReader::Read(float* out, long frames) {
  const int channels = Format().channels;
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    const long got = ov_read_float(&vorbis_, &pcm,
                                   static_cast<int>(std::min<long>(frames, kChunkFrames)), &link);
    if (got == OV_HOLE) continue;  // a damaged part is skipped, as a whole decode does
    if (got <= 0) return got < 0 ? -1 : 0;
    for (long i = 0; i < got; ++i)
      for (int c = 0; c < channels; ++c) out[i * channels + c] = pcm[c][i];
    return got;
  }
}

}  // namespace Engine
