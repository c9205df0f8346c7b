/*
 * Encodes the clip with libavcodec and muxes it with libavformat, one pass per stream. The set-up
 * steps run in a chain guarded by `ok`, and nothing is encoded until the file is open and its
 * header is written. Every picture then goes through paint and drain, and after them the optional
 * tone goes through drain in chunks. The trailer, the closing of the file and the freeing of the
 * container come last, in that order.
 */
#include "engine/video/TestVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <fstream>
#include <iterator>

namespace engine::test {
namespace {

// Owns only the codec context, which its destructor frees. The AVStream belongs to the container
// and goes with avformat_free_context.
struct Stream {
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    ~Stream() { avcodec_free_context(&codec); }
};

// Sends one frame and writes every packet the encoder has ready, which may be none, since it can
// hold frames back. A null frame tells the encoder that no more will come, so that it gives up
// what it still holds; it takes no frames after that.
bool drain(AVFormatContext* format, Stream& s, AVFrame* frame) {
    if (avcodec_send_frame(s.codec, frame) < 0) return false;
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(s.codec, packet) == 0) {
        // The muxer may replace the stream's time base when it writes the header, so the encoder's
        // times are converted here. With a muxer base of 1/1000, picture 3 at 10 a second becomes
        // 300.
        av_packet_rescale_ts(packet, s.codec->time_base, s.stream->time_base);
        packet->stream_index = s.stream->index;
        av_interleaved_write_frame(format, packet);
    }
    av_packet_free(&packet);
    return true;
}

void paint(AVFrame* frame, int k, const TestVideo& v) {
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame a
    // buffer of its own before it is overwritten.
    av_frame_make_writable(frame);
    int square = v.height / 4;
    // The square goes from the top edge in the first picture to the bottom edge in the last: 48
    // high, it is 12 tall and `top` runs from 0 to 36. The max keeps a single picture from
    // dividing by zero.
    int top = (v.height - square) * k / std::max(1, v.frames - 1);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            bool left = x < v.width / 2;
            bool white = !left && y >= top && y < top + square && x >= v.width * 5 / 8 && x < v.width * 7 / 8;
            frame->data[0][y * frame->linesize[0] + x] =
                static_cast<std::uint8_t>(left ? brightness(k) : (white ? 235 : 81));
        }
    for (int y = 0; y < v.height / 2; ++y)
        for (int x = 0; x < v.width / 2; ++x) {
            bool left = x < v.width / 4;
            // Each colour sample covers two by two pixels, so it looks up the brightness already
            // written for the upper left one. The brightness plane must therefore be filled first.
            bool white = frame->data[0][(y * 2) * frame->linesize[0] + x * 2] == 235;
            frame->data[1][y * frame->linesize[1] + x] = left || white ? 128 : 90;
            frame->data[2][y * frame->linesize[2] + x] = left || white ? 128 : 240;
        }
}

}  // namespace

bool writeTestVideo(const std::string& path, const TestVideo& v) {
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "matroska", path.c_str()) < 0) return false;
    Stream video, sound;
    const AVCodec* videoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    const AVCodec* soundCodec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    bool ok = videoCodec && soundCodec;
    if (ok) {
        video.stream = avformat_new_stream(format, nullptr);
        video.codec = avcodec_alloc_context3(videoCodec);
        video.codec->width = v.width;
        video.codec->height = v.height;
        video.codec->pix_fmt = AV_PIX_FMT_YUV420P;
        video.codec->time_base = {1, v.fps};
        video.codec->framerate = {v.fps, 1};
        video.codec->gop_size = 5;
        // A fixed, fine quantiser instead of a bit rate keeps the grey levels close to what was
        // painted, and tests read the picture number from them.
        video.codec->flags |= AV_CODEC_FLAG_QSCALE;
        video.codec->global_quality = FF_QP2LAMBDA * 2;
        // Has to be set before the codec is opened, because the encoder then puts its headers into
        // extradata, which the parameters copied below carry to the container.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) video.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = avcodec_open2(video.codec, videoCodec, nullptr) >= 0 &&
             avcodec_parameters_from_context(video.stream->codecpar, video.codec) >= 0;
        video.stream->time_base = video.codec->time_base;
        video.stream->avg_frame_rate = {v.fps, 1};
    }
    if (ok && v.sound) {
        sound.stream = avformat_new_stream(format, nullptr);
        sound.codec = avcodec_alloc_context3(soundCodec);
        sound.codec->sample_fmt = AV_SAMPLE_FMT_S16;
        sound.codec->sample_rate = 48000;
        av_channel_layout_default(&sound.codec->ch_layout, 1);
        sound.codec->time_base = {1, 48000};
        ok = avcodec_open2(sound.codec, soundCodec, nullptr) >= 0 &&
             avcodec_parameters_from_context(sound.stream->codecpar, sound.codec) >= 0;
        sound.stream->time_base = sound.codec->time_base;
    }
    ok =
        ok && avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(format, nullptr) >= 0;
    if (ok) {
        AVFrame* frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = v.width;
        frame->height = v.height;
        av_frame_get_buffer(frame, 0);
        for (int k = 0; k < v.frames; ++k) {
            paint(frame, k, v);
            frame->pts = k;
            drain(format, video, frame);
        }
        drain(format, video, nullptr);
        av_frame_free(&frame);
        if (v.sound) {
            constexpr int kChunk = 1000;
            // 20 pictures at 10 a second give 96000 samples, or 96 chunks. The last chunk is
            // written whole, so other lengths round up to the next 1000.
            int total = 48000 * v.frames / v.fps;
            AVFrame* chunk = av_frame_alloc();
            chunk->format = AV_SAMPLE_FMT_S16;
            chunk->sample_rate = 48000;
            av_channel_layout_default(&chunk->ch_layout, 1);
            chunk->nb_samples = kChunk;
            av_frame_get_buffer(chunk, 0);
            for (int at = 0; at < total; at += kChunk) {
                av_frame_make_writable(chunk);
                auto* samples = reinterpret_cast<std::int16_t*>(chunk->data[0]);
                for (int i = 0; i < kChunk; ++i)
                    samples[i] = static_cast<std::int16_t>(16000 * std::sin(2 * M_PI * 440 * (at + i) / 48000.0));
                chunk->pts = at;
                drain(format, sound, chunk);
            }
            drain(format, sound, nullptr);
            av_frame_free(&chunk);
        }
        av_write_trailer(format);
    }
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    return ok;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::test
