#include "engine/audio/AudioClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "engine/audio/AudioDecoding.h"
#include "engine/base/Log.h"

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

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(channels < 1 ? 1 : (channels > 2 ? 2 : channels)) {
    _samples.resize(_samples.size() - _samples.size() % _channels);
}

SharedAudioClip decodeSoundTrack(const MediaSource& source, std::string& error,
                                 const std::function<bool()>& cancelled) {
    auto input = MediaInput::open(source, error);
    if (!input) return nullptr;
    AVFormatContext* format = input->format();
    const AVCodec* decoder = nullptr;
    int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) {
        error = stream == AVERROR_DECODER_NOT_FOUND ? "no decoder for its sound" : "no sound in it";
        return nullptr;
    }
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (static_cast<int>(i) != stream) format->streams[i]->discard = AVDISCARD_ALL;

    std::unique_ptr<AVCodecContext, CodecContextDeleter> codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        error = "cannot open its sound decoder";
        return nullptr;
    }
    int channels = std::clamp(codec->ch_layout.nb_channels, 1, 2);
    Resampler resampler;
    if (!resampler.start(*codec, channels, error)) return nullptr;

    std::vector<float> samples;
    if (auto duration = format->streams[stream]->duration; duration > 0) {
        double seconds = static_cast<double>(duration) * av_q2d(format->streams[stream]->time_base);
        if (seconds < 4 * 3600)
            samples.reserve(static_cast<std::size_t>(seconds * AudioClip::kSampleRate + 1024) * channels);
    }
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    bool broken = false;
    auto drain = [&] {
        while (true) {
            int code = avcodec_receive_frame(codec.get(), frame.get());
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
            if (code < 0) {
                broken = true;
                return;
            }
            if (!resampler.convert(frame.get(), samples)) broken = true;
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format, packet.get()) >= 0) {
        if (cancelled && cancelled()) {
            error = "cancelled";
            return nullptr;
        }
        if (packet->stream_index == stream) {
            // A damaged packet in the middle costs a moment of sound, not the whole clip.
            if (avcodec_send_packet(codec.get(), packet.get()) >= 0) drain();
        }
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    resampler.convert(nullptr, samples);
    if (samples.empty()) {
        error = broken ? "its sound cannot be decoded" : "its sound is empty";
        return nullptr;
    }
    samples.shrink_to_fit();
    return std::make_shared<AudioClip>(source.name, std::move(samples), channels);
}

namespace {

SharedAudioClip decodeOrEmpty(const MediaSource& source) {
    std::string error;
    if (auto clip = decodeSoundTrack(source, error)) return clip;
    engineError("Sound \"{}\" cannot be read: {}", source.name, error);
    return std::make_shared<AudioClip>(source.name, std::vector<float>{}, 1);
}

}  // namespace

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
