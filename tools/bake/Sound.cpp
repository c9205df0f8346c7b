/*
 * Encodes interleaved float samples as Opus in an Ogg file through FFmpeg. writeOpus opens the
 * encoder, then the file and its header, and feeds the sound in frames of fixed size, draining
 * finished packets after each one. An empty frame at the end flushes the encoder before the
 * trailer is written. FFmpeg's error codes become BakeErrors, and the objects are freed on success
 * and failure alike.
 */
#include "bake/Sound.h"

#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

#include <algorithm>

#include "bake/Files.h"

namespace bake {

namespace {

std::string avText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

void writeOpus(const Sound& sound, int bitrate, const std::filesystem::path& file, const std::string& shown) {
    auto fail = [&](const std::string& what, int code) {
        return BakeError(fmt::format("{}: cannot be encoded: {} ({})", shown, what, avText(code)));
    };
    const AVCodec* codec = avcodec_find_encoder_by_name("libopus");
    if (!codec) throw BakeError(fmt::format("{}: this FFmpeg has no Opus encoder", shown));

    AVFormatContext* format = nullptr;
    int code = avformat_alloc_output_context2(&format, nullptr, "ogg", file.c_str());
    if (code < 0) throw fail("no Ogg writer", code);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    // The file handle hangs from `format`, so it is closed before `format` is freed.
    auto cleanup = [&] {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&context);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    };
    try {
        context->sample_rate = kSampleRate;
        // Packed floats lie in one plane, in the same order as Sound::samples, so they can be
        // copied straight across.
        context->sample_fmt = AV_SAMPLE_FMT_FLT;
        av_channel_layout_default(&context->ch_layout, sound.channels);
        context->bit_rate = bitrate;
        context->time_base = {1, kSampleRate};
        // Has to be set before avcodec_open2, which is when the encoder decides where its header
        // goes.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((code = avcodec_open2(context, codec, nullptr)) < 0) throw fail("the encoder refuses", code);
        AVStream* stream = avformat_new_stream(format, nullptr);
        stream->time_base = context->time_base;
        avcodec_parameters_from_context(stream->codecpar, context);
        if ((code = avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE)) < 0) throw fail("no file", code);
        if ((code = avformat_write_header(format, nullptr)) < 0) throw fail("no header", code);

        auto drain = [&] {
            while ((code = avcodec_receive_packet(context, packet)) == 0) {
                // avformat_write_header may change the stream's time base, so timestamps are
                // converted from the encoder's.
                av_packet_rescale_ts(packet, context->time_base, stream->time_base);
                packet->stream_index = stream->index;
                if ((code = av_interleaved_write_frame(format, packet)) < 0) throw fail("cannot write", code);
            }
            // EAGAIN means the encoder wants more input, EOF that it is fully flushed; both end a
            // drain normally.
            if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) throw fail("encoder fault", code);
        };
        const int frameSize = context->frame_size > 0 ? context->frame_size : 960;
        const std::size_t frames = sound.samples.size() / sound.channels;
        for (std::size_t at = 0; at < frames; at += frameSize) {
            // av_frame_unref below resets the frame, so its size, format and layout are set anew
            // on each round before a buffer is requested.
            frame->nb_samples = frameSize;
            frame->format = context->sample_fmt;
            av_channel_layout_copy(&frame->ch_layout, &context->ch_layout);
            frame->sample_rate = kSampleRate;
            if ((code = av_frame_get_buffer(frame, 0)) < 0) throw fail("no memory", code);
            auto* out = reinterpret_cast<float*>(frame->data[0]);
            std::size_t count = std::min<std::size_t>(frameSize, frames - at);
            // Silence fills up the last frame: 1000 sample frames at a frame size of 960 make two,
            // the second with 40 real and 920 silent.
            std::fill(out, out + static_cast<std::size_t>(frameSize) * sound.channels, 0.0f);
            std::copy_n(sound.samples.data() + at * sound.channels, count * sound.channels, out);
            // The time base is 1/48000 s, so the position in sample frames is the timestamp.
            frame->pts = static_cast<std::int64_t>(at);
            if ((code = avcodec_send_frame(context, frame)) < 0) throw fail("encoder fault", code);
            av_frame_unref(frame);
            drain();
        }
        // A null frame ends the input and makes the encoder release what it still holds.
        avcodec_send_frame(context, nullptr);
        drain();
        if ((code = av_write_trailer(format)) < 0) throw fail("cannot finish", code);
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}

}  // namespace bake
