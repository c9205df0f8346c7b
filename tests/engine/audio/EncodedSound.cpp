/*
 * Makes an encoded test tone by running FFmpeg's encoder and muxer into a temporary file and
 * reading the file back. The tone is generated chunk by chunk; fill writes the samples and send
 * passes them through the encoder and writes whatever packets come out. A final null frame empties
 * the encoder before the trailer is written. The file is closed before it is read and then
 * deleted, whether or not encoding worked.
 */
#include "engine/audio/EncodedSound.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace engine::test {
namespace {

// `start` is the index of the frame's first sample in the whole tone, which keeps the sine
// unbroken from one chunk to the next. Writing data[0] is enough because the tone is mono, and for
// one channel the planar and packed layouts are the same.
void fill(AVFrame* frame, std::int64_t start) {
    auto format = static_cast<AVSampleFormat>(frame->format);
    for (int i = 0; i < frame->nb_samples; ++i) {
        double value = 0.5 * std::sin(2 * M_PI * 440 * static_cast<double>(start + i) / 48000);
        switch (av_get_packed_sample_fmt(format)) {
            case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(frame->data[0])[i] = static_cast<float>(value); break;
            case AV_SAMPLE_FMT_S16:
                reinterpret_cast<std::int16_t*>(frame->data[0])[i] = static_cast<std::int16_t>(value * 32767);
                break;
            case AV_SAMPLE_FMT_S32:
                reinterpret_cast<std::int32_t*>(frame->data[0])[i] = static_cast<std::int32_t>(value * 2147483647.0);
                break;
            default: break;
        }
    }
}

void send(AVFormatContext* format, AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return;
    AVPacket* packet = av_packet_alloc();
    // One frame may yield no packet or several, so this reads until the encoder wants more input
    // or, after a null frame, has ended. The write takes over the packet's data and leaves it
    // blank for the next round.
    while (avcodec_receive_packet(codec, packet) == 0) {
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        av_interleaved_write_frame(format, packet);
    }
    av_packet_free(&packet);
}

}  // namespace

std::vector<std::uint8_t> encodedTone(const std::string& container, const std::string& encoder, double seconds) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder.c_str());
    if (!codec) return {};
    // The process id keeps test processes running at the same time apart. Calls within one process
    // share the path, so they must not overlap.
    std::string path = "/tmp/tone-" + std::to_string(::getpid()) + "." + container;
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, container.c_str(), path.c_str()) < 0) return {};
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    context->sample_rate = 48000;
    context->bit_rate = 96000;
    av_channel_layout_default(&context->ch_layout, 1);
    // One tick is one sample, so the sample index serves as the timestamp.
    context->time_base = {1, 48000};
    // Some containers want the codec's headers once at the front, and the encoder has to know that
    // before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVStream* stream = avformat_new_stream(format, nullptr);
    bool ok = avcodec_open2(context, codec, nullptr) >= 0 &&
              avcodec_parameters_from_context(stream->codecpar, context) >= 0 &&
              avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
    // This is only a request. Writing the header may choose another time base, which is why send
    // rescales each packet.
    stream->time_base = context->time_base;
    ok = ok && avformat_write_header(format, nullptr) >= 0;
    if (ok) {
        // A frame size of 0 means that the encoder takes any number of samples.
        int chunk = context->frame_size > 0 ? context->frame_size : 1024;
        AVFrame* frame = av_frame_alloc();
        frame->format = context->sample_fmt;
        frame->sample_rate = 48000;
        av_channel_layout_default(&frame->ch_layout, 1);
        frame->nb_samples = chunk;
        av_frame_get_buffer(frame, 0);
        auto total = static_cast<std::int64_t>(seconds * 48000);
        for (std::int64_t at = 0; at < total; at += chunk) {
            // The encoder may still hold the buffer of the last frame, so it must not be
            // overwritten in place.
            av_frame_make_writable(frame);
            frame->nb_samples = static_cast<int>(std::min<std::int64_t>(chunk, total - at));
            // With chunks of 1152, one second takes 42 frames: the last starts at 47232 with 768
            // samples left and is filled up to 1152. The sound then runs slightly longer than
            // asked.
            if (frame->nb_samples < chunk && !(codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
                frame->nb_samples = chunk;  // the last frame padded with the tone's continuation
            fill(frame, at);
            frame->pts = at;
            send(format, context, stream, frame);
        }
        send(format, context, stream, nullptr);
        av_frame_free(&frame);
        av_write_trailer(format);
    }
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    avcodec_free_context(&context);
    std::vector<std::uint8_t> bytes;
    if (ok) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(path.c_str());
    return bytes;
}

}  // namespace engine::test
