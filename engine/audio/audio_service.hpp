#pragma once
// The sound of one world: the listener's volume and pause, every source's
// clock (advanced once a frame on real time), and a log of what started
// playing, for tests and diagnostics.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace eng {

class AudioSource;

struct AudioLogEntry {
  enum class Kind { Play, OneShot };
  Kind kind = Kind::Play;
  std::uint64_t frame = 0;
  double time = 0;     // real seconds since start
  std::string object;  // the source's object path
  std::string clip;
  float volume = 0;  // source volume × one-shot scale
  float pitch = 1;
  bool muted = false;
  bool loop = false;
  float audible = 0;  // what the listener hears: 0 when muted
};

class AudioService : public Service {
 public:
  explicit AudioService(World& world);
  ~AudioService() override;

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float v);  // clamped to 0..1
  bool listenerPaused = false;      // pauses every source's clock

  const std::vector<AudioLogEntry>& log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // Entries of that clip name.
  int CountPlayed(const std::string& clip) const;
  // Keeps the newest entries when the log grows past this.
  std::size_t maxLogEntries = 10000;

  void Register(AudioSource* source) { sources_.emplace_back(source); }
  void Record(AudioLogEntry entry);
  void Update();

  static AudioService& Of(World& world) { return world.service<AudioService>(); }

 private:
  World& world_;
  int hook_ = 0;
  float listenerVolume_ = 1;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<AudioLogEntry> log_;
};

// The engine's global listener, per world.
struct AudioListener {
  static float volume(World& world) { return AudioService::Of(world).listenerVolume(); }
  static void SetVolume(World& world, float v) { AudioService::Of(world).SetListenerVolume(v); }
};

}  // namespace eng
