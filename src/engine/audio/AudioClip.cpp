#include "engine/audio/AudioClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <string_view>

#include "engine/audio/AudioDecoding.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"

namespace engine {
namespace {

struct CodecContextDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ResamplerDeleter {
    void operator()(SwrContext* s) const { swr_free(&s); }
};

// Turns decoded frames of any layout and rate into interleaved floats at the mixer's rate.
class Resampler {
public:
    bool start(const AVCodecContext& codec, int outChannels, std::string& error) {
        _channels = outChannels;
        AVChannelLayout out;
        av_channel_layout_default(&out, outChannels);
        AVChannelLayout in;
        if (av_channel_layout_check(&codec.ch_layout) && codec.ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_copy(&in, &codec.ch_layout);
        else
            av_channel_layout_default(&in, std::max(1, codec.ch_layout.nb_channels));
        SwrContext* context = nullptr;
        int code = swr_alloc_set_opts2(&context, &out, AV_SAMPLE_FMT_FLT, AudioClip::kSampleRate, &in, codec.sample_fmt,
                                       codec.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        _context.reset(context);
        if (code < 0 || (code = swr_init(context)) < 0) {
            error = "cannot convert its samples: " + mediaErrorText(code);
            return false;
        }
        return true;
    }

    // A null frame drains what the resampler still holds.
    bool convert(const AVFrame* frame, std::vector<float>& out) {
        int inFrames = frame ? frame->nb_samples : 0;
        int room = swr_get_out_samples(_context.get(), inFrames);
        if (room <= 0) return true;
        std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(room) * _channels);
        auto* target = reinterpret_cast<std::uint8_t*>(out.data() + start);
        int made = swr_convert(_context.get(), &target, room,
                               frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, inFrames);
        if (made < 0) {
            out.resize(start);
            return false;
        }
        out.resize(start + static_cast<std::size_t>(made) * _channels);
        return true;
    }

private:
    std::unique_ptr<SwrContext, ResamplerDeleter> _context;
    int _channels = 2;
};

// Ogg pages carry the exact position of their last sample, so Opus in Ogg (always decoded at 48 kHz, the mixer's
// rate) states its length to the sample: the last page's position less the decoder's delay, which the decoder drops.
// Other containers give estimates, or lengths at another rate that resampling rounds.
std::int64_t statedFrames(const AVFormatContext& format, const AVStream& stream) {
    const AVCodecParameters& codec = *stream.codecpar;
    if (std::string_view(format.iformat->name) != "ogg" || codec.codec_id != AV_CODEC_ID_OPUS) return -1;
    if (codec.sample_rate != AudioClip::kSampleRate || stream.time_base.num != 1 ||
        stream.time_base.den != AudioClip::kSampleRate || stream.start_time != 0 || stream.duration == AV_NOPTS_VALUE)
        return -1;
    std::int64_t frames = stream.duration - codec.initial_padding;
    return frames > 0 ? frames : -1;
}

}  // namespace

// One sound stream of a source on its way out of the decoder and the resampler.
struct AudioStream::Decoder {
    std::unique_ptr<MediaInput> input;
    std::unique_ptr<AVCodecContext, CodecContextDeleter> codec;
    std::unique_ptr<AVPacket, PacketDeleter> packet{av_packet_alloc()};
    std::unique_ptr<AVFrame, FrameDeleter> frame{av_frame_alloc()};
    Resampler resampler;
    int stream = -1;
    int channels = 1;
    double seconds = 0;  // as the container states it; 0 when it does not
    // The sample frames that decoding gives, when the container states them exactly; -1 when it does not.
    std::int64_t exactFrames = -1;
    bool ended = false;
    bool broken = false;

    bool open(const MediaSource& source, std::string& error) {
        input = MediaInput::open(source, error);
        if (!input) return false;
        AVFormatContext* format = input->format();
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) {
            error = stream == AVERROR_DECODER_NOT_FOUND ? "no decoder for its sound" : "no sound in it";
            return false;
        }
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (static_cast<int>(i) != stream) format->streams[i]->discard = AVDISCARD_ALL;

        codec.reset(avcodec_alloc_context3(decoder));
        if (!codec || !packet || !frame ||
            avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar) < 0 ||
            avcodec_open2(codec.get(), decoder, nullptr) < 0) {
            error = "cannot open its sound decoder";
            return false;
        }
        channels = std::clamp(codec->ch_layout.nb_channels, 1, 2);
        if (!resampler.start(*codec, channels, error)) return false;
        if (auto duration = format->streams[stream]->duration; duration > 0 && duration != AV_NOPTS_VALUE)
            seconds = static_cast<double>(duration) * av_q2d(format->streams[stream]->time_base);
        else if (format->duration > 0)
            seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
        exactFrames = statedFrames(*format, *format->streams[stream]);
        return true;
    }

    // Takes every decoded frame the decoder has ready.
    void drain(std::vector<float>& out) {
        while (true) {
            int code = avcodec_receive_frame(codec.get(), frame.get());
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
            if (code < 0) {
                broken = true;
                return;
            }
            if (!resampler.convert(frame.get(), out)) broken = true;
            av_frame_unref(frame.get());
        }
    }

    // Decodes until `out` has grown by `frames` sample frames or the sound ends; false when cancelled.
    bool read(std::vector<float>& out, std::size_t frames, const std::function<bool()>& cancelled = {}) {
        const std::size_t target =
            frames > (SIZE_MAX - out.size()) / channels ? SIZE_MAX : out.size() + frames * channels;
        while (!ended && out.size() < target) {
            if (cancelled && cancelled()) return false;
            if (av_read_frame(input->format(), packet.get()) < 0) {
                avcodec_send_packet(codec.get(), nullptr);
                drain(out);
                resampler.convert(nullptr, out);
                ended = true;
                break;
            }
            // A damaged packet in the middle costs a moment of sound, not the whole clip.
            if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) >= 0) drain(out);
            av_packet_unref(packet.get());
        }
        return true;
    }
};

AudioStream::AudioStream(std::unique_ptr<Decoder> decoder) : _decoder(std::move(decoder)) {}

AudioStream::~AudioStream() = default;

bool AudioStream::read(std::vector<float>& out, std::size_t frames) {
    if (_decoder->ended) return false;
    std::size_t before = out.size();
    _decoder->read(out, frames);
    return out.size() > before || !_decoder->ended;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(channels < 1 ? 1 : (channels > 2 ? 2 : channels)) {
    _samples.resize(_samples.size() - _samples.size() % _channels);
    _frames = _samples.size() / _channels;
}

AudioClip::AudioClip(std::string name, MediaSource source, std::size_t frames, int channels, std::int64_t exactFrames)
    : _name(std::move(name)),
      _source(std::move(source)),
      _frames(frames),
      _streamEnd(exactFrames),
      _channels(channels < 1 ? 1 : (channels > 2 ? 2 : channels)) {}

std::int64_t AudioClip::knownFrames() const {
    if (!ready() && _pending) return -1;
    if (streamed()) return _streamEnd;
    if (_lengthKnown || _decoded.load(std::memory_order_acquire)) return static_cast<std::int64_t>(frames());
    return -1;
}

std::unique_ptr<AudioStream> AudioClip::openStream(std::string& error) const {
    if (!streamed()) {
        error = "the clip is decoded whole";
        return nullptr;
    }
    auto decoder = std::make_unique<AudioStream::Decoder>();
    if (!decoder->open(_source, error)) return nullptr;
    return std::unique_ptr<AudioStream>(new AudioStream(std::move(decoder)));
}

AudioClip::AudioClip(std::string name, MediaSource source, int channels, Deferred, std::int64_t exactFrames)
    : _name(std::move(name)),
      _deferred(std::move(source)),
      _lazy(true),
      _encodedBytes(_deferred.bytes ? _deferred.bytes->capacity() : 0),
      _frames(exactFrames > 0 ? static_cast<std::size_t>(exactFrames) : 0),
      _lengthKnown(exactFrames > 0),
      _channels(channels < 1 ? 1 : (channels > 2 ? 2 : channels)) {}

AudioClip::AudioClip(std::string name, MediaSource source, Pending)
    : _name(std::move(name)),
      _deferred(std::move(source)),
      _lazy(true),
      _pending(true),
      _encodedBytes(_deferred.bytes ? _deferred.bytes->capacity() : 0),
      _lengthKnown(false),
      _channels(1) {}

std::size_t AudioClip::bytes() const {
    // Asking does not decode a deferred clip.
    if (_lazy && !_decoded.load(std::memory_order_acquire)) return _encodedBytes;
    return _samples.capacity() * sizeof(float) + (_source.bytes ? _source.bytes->capacity() : 0);
}

namespace {

// The whole sound of a decoder that has been opened, added to `samples`; false with the reason when there is none.
bool decodeSamples(AudioStream::Decoder& decoder, std::vector<float>& samples, std::string& error,
                   const std::function<bool()>& cancelled) {
    if (decoder.seconds > 0 && decoder.seconds < 4 * 3600)
        samples.reserve(static_cast<std::size_t>(decoder.seconds * AudioClip::kSampleRate + 1024) * decoder.channels);
    if (!decoder.read(samples, SIZE_MAX, cancelled)) {
        error = "cancelled";
        return false;
    }
    if (samples.empty()) {
        error = decoder.broken ? "its sound cannot be decoded" : "its sound is empty";
        return false;
    }
    samples.shrink_to_fit();
    return true;
}

// The whole sound of a decoder that has been opened, or null with the reason.
SharedAudioClip decodeWhole(const MediaSource& source, AudioStream::Decoder& decoder, std::vector<float> samples,
                            std::string& error, const std::function<bool()>& cancelled) {
    if (!decodeSamples(decoder, samples, error, cancelled)) return nullptr;
    return std::make_shared<AudioClip>(source.name, std::move(samples), decoder.channels);
}

}  // namespace

SharedAudioClip decodeSoundTrack(const MediaSource& source, std::string& error,
                                 const std::function<bool()>& cancelled) {
    AudioStream::Decoder decoder;
    if (!decoder.open(source, error)) return nullptr;
    return decodeWhole(source, decoder, {}, error, cancelled);
}

namespace {

// A long sound is only checked to decode: it is decoded again as it plays. A short one whose length the container
// states is decoded when it is first needed.
SharedAudioClip decodeOrStream(const MediaSource& source, std::string& error) {
    AudioStream::Decoder decoder;
    if (!decoder.open(source, error)) return nullptr;
    if (decoder.seconds > 0 && decoder.seconds < AudioClip::kStreamedFrom)
        return std::make_shared<AudioClip>(source.name, source, decoder.channels, AudioClip::Deferred{},
                                           decoder.exactFrames);
    if (decoder.seconds < AudioClip::kStreamedFrom) return decodeWhole(source, decoder, {}, error, {});
    std::vector<float> start;
    decoder.read(start, AudioClip::kSampleRate / 10);
    if (start.empty()) return decodeWhole(source, decoder, std::move(start), error, {});
    auto frames = static_cast<std::size_t>(std::llround(decoder.seconds * AudioClip::kSampleRate));
    return std::make_shared<AudioClip>(source.name, source, frames, decoder.channels, decoder.exactFrames);
}

std::atomic<bool> onWorkers = false;

SharedAudioClip decodeOrEmpty(const MediaSource& source) {
    if (onWorkers.load(std::memory_order_relaxed))
        return std::make_shared<const AudioClip>(source.name, source, AudioClip::Pending{});
    std::string error;
    if (auto clip = decodeOrStream(source, error)) return clip;
    engineError("Sound \"{}\" cannot be read: {}", source.name, error);
    return std::make_shared<AudioClip>(source.name, std::vector<float>{}, 1);
}

}  // namespace

void AudioClip::decodeDeferred() const {
    std::string error;
    AudioStream::Decoder decoder;
    std::vector<float> samples;
    // The same samples as decoding at once would give, cut to whole frames as the constructor cuts them.
    if (decoder.open(_deferred, error) && decodeSamples(decoder, samples, error, {})) {
        // A length told before decoding stays what the clip has, so that the samples never fall short of it.
        if (!_lengthKnown) _frames = samples.size() / _channels;
        samples.resize(_frames * _channels);
        _samples = std::move(samples);
    } else {
        engineError("Sound \"{}\" cannot be read: {}", _name, error);
        if (_lengthKnown) _samples.assign(_frames * _channels, 0.f);
    }
    _deferred = {};
    _decoded.store(true, std::memory_order_release);
}

// As decoding at once, then moved into this clip.
void AudioClip::decodePending() const {
    std::string error;
    if (auto clip = decodeOrStream(_deferred, error)) {
        clip->settle();
        _channels = clip->_channels;
        _frames = clip->_frames;
        _samples = std::move(clip->_samples);
        _source = clip->_source;
        _streamEnd = clip->_streamEnd;
    } else {
        engineError("Sound \"{}\" cannot be read: {}", _name, error);
    }
    _deferred = {};
    _decoded.store(true, std::memory_order_release);
}

void AudioClip::prepare(const SharedAudioClip& clip) {
    if (!clip || !clip->_pending || clip->ready() || clip->_posted.exchange(true)) return;
    Workers::shared().post([weak = std::weak_ptr(clip)] {
        // Asking decodes it.
        if (auto waiting = weak.lock()) waiting->channels();
    });
}

void AudioClip::decodeOnWorkers(bool on) {
    onWorkers.store(on, std::memory_order_relaxed);
}

SharedAudioClip AudioClip::decode(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    MediaSource source{.name = std::move(name), .bytes = std::move(bytes)};
    if (!source.bytes) source.bytes = std::make_shared<const std::vector<std::uint8_t>>();
    return decodeOrEmpty(source);
}

SharedAudioClip AudioClip::decode(std::string name, std::span<const std::uint8_t> bytes) {
    return decode(std::move(name), std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
}

SharedAudioClip AudioClip::load(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return decodeOrEmpty(MediaSource{.name = std::move(name), .path = path});
}

}  // namespace engine
