// WAV files built by hand for the tests of the sound output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PCM WAV file: samples frame after frame, 16-bit signed or 8-bit unsigned.
inline std::string WavBytes(const std::vector<int>& samples, int channels = 1, int rate = 22050,
                            int bits = 16, int tag = 1) {
  auto put = [](std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  std::string data;
  for (int v : samples) put(data, static_cast<std::uint32_t>(v), bits / 8);
  std::string wav = "RIFF";
  put(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
  wav += "WAVEfmt ";
  put(wav, 16, 4);
  put(wav, static_cast<std::uint32_t>(tag), 2);
  put(wav, static_cast<std::uint32_t>(channels), 2);
  put(wav, static_cast<std::uint32_t>(rate), 4);
  put(wav, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
  put(wav, static_cast<std::uint32_t>(channels * bits / 8), 2);
  put(wav, static_cast<std::uint32_t>(bits), 2);
  wav += "data";
  put(wav, static_cast<std::uint32_t>(data.size()), 4);
  return wav + data;
}

// 0, 1, 2, ... n - 1 times `step`: each sample tells where in the sound it stands.
inline std::vector<int> Ramp(int n, int step = 1) {
  std::vector<int> samples;
  for (int i = 0; i < n; ++i) samples.push_back(i * step);
  return samples;
}
