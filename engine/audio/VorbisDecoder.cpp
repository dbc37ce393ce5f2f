/*
 * Turns an Ogg Vorbis file in memory into interleaved float samples with stb_vorbis. DecodeVorbis
 * opens the bytes, takes the channel count and rate from the headers, then decodes chunk by chunk
 * into one growing vector and trims it to what came out. Failures travel back inside the
 * DecodedAudio, with Describe putting the decoder's error codes into words.
 */
#include "engine/audio/VorbisDecoder.h"

#include <climits>
#include <cstddef>
#include <string>

// The decoder's implementation lives in this translation unit only; its own warnings are
// not ours to fix.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include "stb_vorbis.h"
#pragma GCC diagnostic pop

namespace Engine {
namespace {

std::string Describe(int error) {
  switch (error) {
    case VORBIS_unexpected_eof:
      return "the file is truncated";
    case VORBIS_missing_capture_pattern:
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
      return "not an Ogg Vorbis stream";
    case VORBIS_outofmem:
      return "out of memory";
    case VORBIS_too_many_channels:
      return "too many channels";
    default:
      return "corrupt Vorbis stream (decoder error " + std::to_string(error) + ")";
  }
}

}  // namespace

DecodedAudio DecodeVorbis(std::span<const std::uint8_t> bytes) {
  // stb_vorbis takes the length as an int, so a larger span is refused before the cast below could
  // change its value.
  if (bytes.size() > INT_MAX) return DecodedAudio::Failure("file too large");
  int error = 0;
  stb_vorbis* vorbis =
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (vorbis == nullptr) return DecodedAudio::Failure(Describe(error));

  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  DecodedAudio audio{info.channels, static_cast<int>(info.sample_rate), {}, {}};
  constexpr std::size_t kChunkFrames = 4096;
  const std::size_t chunk_floats = kChunkFrames * info.channels;
  std::size_t decoded = 0;
  for (;;) {
    // The decoder writes straight into the vector, so a whole chunk of room is added before each
    // call; the resize after the loop cuts off the unused rest.
    audio.samples.resize(decoded + chunk_floats);
    const int frames = stb_vorbis_get_samples_float_interleaved(
        vorbis, info.channels, audio.samples.data() + decoded, static_cast<int>(chunk_floats));
    if (frames == 0) break;
    // The call takes its room in floats but returns frames: 4096 stereo frames move `decoded` on
    // by 8192.
    decoded += static_cast<std::size_t>(frames) * info.channels;
  }
  audio.samples.resize(decoded);
  // The error has to be fetched before closing, which frees the decoder.
  error = stb_vorbis_get_error(vorbis);
  stb_vorbis_close(vorbis);
  // Running out of pages is how a stream ends; anything else means the data is damaged.
  if (error != VORBIS__no_error && error != VORBIS_unexpected_eof && error != VORBIS_need_more_data)
    return DecodedAudio::Failure(Describe(error));
  audio.samples.shrink_to_fit();
  return audio;
}

}  // namespace Engine
