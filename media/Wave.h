// PCM WAV files of the install folder: encoding our sounds, decoding the speech synthesiser's.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

// The game plays every sound in this one format.
constexpr int kSampleRate = 22050;

// A mono sound at kSampleRate, nominally within -1..1; the encoder rescales it anyway.
using Samples = std::vector<float>;

// The bytes of a 16-bit mono WAV file of the sound, scaled so that its loudest sample reaches
// peakLevel (a fraction of full scale). A silent sound stays silent.
QByteArray EncodeWave(const Samples& sound, double peakLevel);

// The sound of a PCM WAV file of any common layout (8 or 16 bits, mono or stereo, any rate),
// mixed to mono and resampled to kSampleRate; nullopt when the bytes hold no such sound.
std::optional<Samples> DecodeWave(const QByteArray& bytes);
