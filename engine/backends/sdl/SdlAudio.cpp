/*
 * Plays clips by turning each into a chunk in the device's format and handing it to a mixer
 * channel. Play takes the chunk from a cache keyed by clip and pitch, starts it on a free channel
 * or on one taken from a voice that matters no more, and returns an id. Stop and SetVolume map
 * that id back to its channel while it still sounds. In the formats the limiter knows, chunks are
 * built quiet and PostMix, on the mixer's thread, brings the finished mix back up.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/MixLimiter.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kCacheSweepAt = 96;
constexpr double kMaxChunkSeconds = 60.0;

int MixVolume(float v) {
    // A NaN fails the comparison and becomes silence instead of reaching lround. With SDL_mixer's
    // maximum of 128, 0.5 gives 64.
    const float c = v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
    return int(std::lround(c * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudioBackend::Impl {
    struct Chunk {
        // Weak, so the cache does not keep a clip alive; Sweep uses its expiry to find chunks that
        // may go.
        std::weak_ptr<const AudioClip> clip;
        Uint8* buffer = nullptr;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        int priority = 256;
    };

    int frequency = 44100;
    Uint16 format = AUDIO_S16SYS;
    int deviceChannels = 2;
    bool ownsSubsystem = false;
    std::vector<Channel> channels;
    std::map<std::pair<std::uint64_t, int>, Chunk> chunks;  // (clip id, pitch in hundredths)
    VoiceId lastVoice = 0;
    // Runs on the mixer's thread only, once the mix of a buffer is done.
    MixLimiter limiter;
    // The limiter knows these sample formats; in any other the voices mix at full gain.
    bool limited() const { return format == AUDIO_S16SYS || format == AUDIO_F32SYS; }

    static void PostMix(void* self, Uint8* stream, int len) {
        auto* impl = static_cast<Impl*>(self);
        if (!impl || !stream || len <= 0) return;
        // SDL passes the length in bytes while the limiter counts samples, so 4096 bytes of 16-bit
        // sound are 2048 samples.
        if (impl->format == AUDIO_S16SYS)
            impl->limiter.Process(reinterpret_cast<std::int16_t*>(stream),
                                  size_t(len) / sizeof(std::int16_t), impl->deviceChannels);
        else if (impl->format == AUDIO_F32SYS)
            impl->limiter.Process(reinterpret_cast<float*>(stream), size_t(len) / sizeof(float),
                                  impl->deviceChannels);
    }

    ~Impl() {
        // The callback goes first because it holds a raw pointer to this object. Channels halt
        // before the chunks are freed, since a playing channel still reads its buffer.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [key, c] : chunks) Free(c);
        Mix_CloseAudio();
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static void Free(Chunk& c) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
        // Mix_QuickLoad_RAW only borrows the samples, so Mix_FreeChunk leaves them and they are
        // freed here.
        if (c.buffer) SDL_free(c.buffer);
        c.chunk = nullptr;
        c.buffer = nullptr;
    }

    bool InUse(const Mix_Chunk* chunk) const {
        for (int ch = 0; ch < int(channels.size()); ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
        return false;
    }

    // Chunks of clips that no longer exist go once nothing plays them.
    void Sweep() {
        for (auto it = chunks.begin(); it != chunks.end();) {
            if (it->second.clip.expired() && !InUse(it->second.chunk)) {
                Free(it->second);
                it = chunks.erase(it);
            } else {
                ++it;
            }
        }
    }

    Mix_Chunk* ChunkFor(const AudioClipRef& clip, float pitch) {
        // The sign is dropped, so a negative pitch sounds like its positive twin, and pitch 0
        // becomes 0.05, which keeps the step above zero. Rounding to hundredths lets nearly equal
        // pitches share a chunk.
        const int hundredths = std::clamp(int(std::lround(std::abs(pitch) * 100.0f)), 5, 300);
        const auto key = std::make_pair(clip->id(), hundredths);
        if (auto it = chunks.find(key); it != chunks.end()) return it->second.chunk;
        // The threshold starts a sweep but is no hard limit: chunks of living clips stay, however
        // many there are.
        if (chunks.size() >= kCacheSweepAt) Sweep();

        // Resample to the device rate, faster or slower by the pitch.
        const double step = double(clip->frequency()) * hundredths / 100.0 / frequency;
        const auto& in = clip->samples();
        if (in.empty()) return nullptr;
        // The step is how many clip samples pass per output frame. A 22050 Hz clip at pitch 1.5 on
        // a 44100 Hz device steps by 0.75, so 44100 samples become 58800 frames: two seconds play
        // in 1.33. Output beyond kMaxChunkSeconds is cut.
        const size_t frames = std::min(size_t(std::ceil(double(in.size()) / step)),
                                       size_t(kMaxChunkSeconds * frequency));
        std::vector<float> mono(frames);
        // Quiet in the mix, so overlaps leave the limiter room; it brings the sum back up.
        const float gain = limited() ? MixLimiter::kVoiceGain : 1.0f;
        for (size_t i = 0; i < frames; ++i) {
            const double at = double(i) * step;
            const size_t j = std::min(size_t(at), in.size() - 1);
            // The last sample has no successor and is blended with itself. At a step of 0.75,
            // frame 3 falls at 2.25 and takes sample 2 plus a quarter of the way to sample 3.
            const size_t k = std::min(j + 1, in.size() - 1);
            const float t = float(at - double(j));
            mono[i] = (in[j] + (in[k] - in[j]) * t) * gain;
        }

        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, frequency, format, Uint8(deviceChannels),
                              frequency) < 0) {
            Log::Warning("Audio: cannot convert {0}: {1}", clip->name(), SDL_GetError());
            return nullptr;
        }
        cvt.len = int(frames * sizeof(float));
        // The conversion works in place and may grow the data, so the buffer has room for len_mult
        // times the input.
        cvt.buf = static_cast<Uint8*>(SDL_malloc(size_t(cvt.len) * size_t(cvt.len_mult)));
        if (!cvt.buf) return nullptr;
        std::memcpy(cvt.buf, mono.data(), size_t(cvt.len));
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        // len_cvt is only filled in by a conversion; when none was needed, the input length
        // stands.
        const Uint32 bytes = Uint32(cvt.needed ? cvt.len_cvt : cvt.len);
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, bytes);
        if (!chunk) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        chunks[key] = Chunk{clip, cvt.buf, chunk};
        return chunk;
    }

    int ChannelOf(VoiceId voice) const {
        // Stopped channels carry voice 0, so looking for it would match one of them.
        if (voice == 0) return -1;
        // A sound that ends by itself leaves its id on the channel, so the id counts only while
        // the mixer still plays there.
        for (int ch = 0; ch < int(channels.size()); ++ch)
            if (channels[size_t(ch)].voice == voice && Mix_Playing(ch)) return ch;
        return -1;
    }

    // The least important playing voice that the new one may replace.
    int Victim(int priority) const {
        int best = -1;
        for (int ch = 0; ch < int(channels.size()); ++ch) {
            const Channel& c = channels[size_t(ch)];
            // Larger numbers matter less, and an equal priority may be replaced. With voices 5 and
            // 9 at 128 and voice 3 at 64, a new sound at 128 takes the channel of voice 5, the
            // older of the two; one at 200 finds none and is dropped.
            if (c.priority < priority) continue;
            if (best < 0 || c.priority > channels[size_t(best)].priority ||
                (c.priority == channels[size_t(best)].priority &&
                 c.voice < channels[size_t(best)].voice))
                best = ch;
        }
        return best;
    }
};

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, because the unique_ptr must be able to delete it.
SdlAudioBackend::~SdlAudioBackend() = default;

std::shared_ptr<AudioBackend> SdlAudioBackend::Create(int channels) {
    bool owns = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("Audio: no audio device ({0}); sound is off", SDL_GetError());
            return std::make_shared<NullAudioBackend>();
        }
        owns = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("Audio: cannot open the mixer ({0}); sound is off", Mix_GetError());
        if (owns) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<NullAudioBackend>();
    }
    // From here the Impl's destructor closes what was opened.
    auto impl = std::make_unique<Impl>();
    impl->ownsSubsystem = owns;
    // The device may run at another rate, format or channel count than asked for; the chunks and
    // the limiter follow what was really opened.
    Mix_QuerySpec(&impl->frequency, &impl->format, &impl->deviceChannels);
    if (impl->frequency <= 0) impl->frequency = 44100;
    if (impl->deviceChannels <= 0) impl->deviceChannels = 2;
    impl->limiter = MixLimiter(impl->frequency);
    // Set only once the limiter has its final rate, because the mixer's thread may call back at
    // once. The pointer stays valid when the unique_ptr is moved, as the Impl itself does not
    // move.
    if (impl->limited()) Mix_SetPostMix(&Impl::PostMix, impl.get());
    const int n = Mix_AllocateChannels(std::clamp(channels, 1, 64));
    impl->channels.assign(size_t(std::max(n, 0)), {});
    return std::shared_ptr<AudioBackend>(new SdlAudioBackend(std::move(impl)));
}

VoiceId SdlAudioBackend::Play(const AudioClipRef& clip, const PlayParams& params) {
    if (!clip || impl_->channels.empty()) return 0;
    Mix_Chunk* chunk = impl_->ChunkFor(clip, params.pitch);
    if (!chunk) return 0;
    const int loops = params.loop ? -1 : 0;
    int ch = Mix_PlayChannel(-1, chunk, loops);
    if (ch < 0) {
        ch = impl_->Victim(params.priority);
        if (ch < 0) return 0;
        Mix_HaltChannel(ch);
        ch = Mix_PlayChannel(ch, chunk, loops);
        if (ch < 0) return 0;
    }
    if (size_t(ch) >= impl_->channels.size()) return 0;
    // A volume belongs to the channel and outlasts its sound, so a new voice must replace the one
    // left there.
    Mix_Volume(ch, MixVolume(params.volume));
    const VoiceId id = ++impl_->lastVoice;
    impl_->channels[size_t(ch)] = {id, std::clamp(params.priority, 0, 256)};
    return id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (const int ch = impl_->ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        impl_->channels[size_t(ch)] = {};
    }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int ch = impl_->ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace engine
