#pragma once

#include <QByteArray>
#include <QList>

// Standard error of ffmpeg runs whose output is "/out/x.mp3", and whether it says that output
// could not be written.
namespace ov::test {

struct WriteFailureCase
{
    const char* row;
    QByteArray standardError;
    bool failed;
};

inline QList<WriteFailureCase> writeFailureCases()
{
    const QByteArray input = "Input #0, wav, from '/music/No space left on device/a.wav':\n"
                             "  Metadata:\n"
                             "    title           : Error closing file /out/x.mp3: No space left on device\n"
                             "                    : av_interleaved_write_frame(): Disk quota exceeded\n"
                             "    artist          : Error writing trailer of /out/x.mp3: File too large\n"
                             "  Duration: 00:00:05.00, bitrate: 1411 kb/s\n"
                             "  Stream #0:0: Audio: pcm_s16le, 44100 Hz, 2 channels, s16, 1411 kb/s\n"
                             "Stream mapping:\n"
                             "  Stream #0:0 -> #0:0 (pcm_s16le (native) -> mp3 (libmp3lame))\n"
                             "Output #0, mp3, to '/out/x.mp3':\n"
                             "  Metadata:\n"
                             "    TIT2            : Error closing file /out/x.mp3: No space left on device\n";
    const QByteArray end = "size=     118kB time=00:00:05.01 bitrate= 192.4kbits/s speed=73.1x\n"
                           "video:0kB audio:118kB subtitle:0kB other streams:0kB global headers:0kB "
                           "muxing overhead: 0.273465%\n";
    return {
        // ffmpeg 5.1 on a full disk (status 1) and under a file-size limit (status 0).
        {"full disk", input
                          + "av_interleaved_write_frame(): No space left on device\n"
                            "Error writing trailer of /out/x.mp3: No space left on device\n"
                            "video:0kB audio:514kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown\n"
                            "Error closing file /out/x.mp3: No space left on device\n"
                            "Conversion failed!\n",
         true},
        {"file-size limit at the trailer", input
                                               + "Error writing trailer of /out/x.mp3: File too large\n" + end
                                               + "Error closing file /out/x.mp3: File too large\n",
         true},
        {"close only", input + end + "Error closing file /out/x.mp3: Input/output error\n", true},
        {"quota", input + "Error writing trailer of /out/x.mp3: Disk quota exceeded\n", true},
        {"packet, with its muxer", input + "[mp3 @ 0x55] av_interleaved_write_frame(): No space left on device\n", true},
        {"output cannot be written", input + "/out/x.mp3: Input/output error\n", true},
        {"after a statistics line", input + "size=  10kB time=00:00:01.00\rError writing trailer of /out/x.mp3: "
                                            "No space left on device\n",
         true},
        // Later ffmpeg versions name the output's context.
        {"later version, output file", input + "[out#0/mp3 @ 0x55d1c2f51a40] Error writing trailer: No space left on device\n",
         true},
        {"later version, output stream",
         input + "[aost#0:0 @ 0x55d1c2f4e100] Error submitting a packet to the muxer: No space left on device\n", true},
        // What the input's path, tags and listing hold never counts.
        {"input path and tags only", input + end, false},
        {"reading a damaged source", input + "/music/No space left on device/a.wav: Input/output error\n" + end,
         false},
        {"input's own context", "[in#0/wav @ 0x55] Error during demuxing: Input/output error\n"
                                "[wav @ 0x55] Error closing file: No space left on device\n" + end,
         false},
        {"another output's trailer", "Error writing trailer of /out/x.mp3.bak: No space left on device\n", false},
        {"a path that starts like the output", "/out/x.mp3.d/in.wav: No such file or directory\n", false},
        {"a warning", "[mp3 @ 0x1] Estimating duration from bitrate\n" + end, false},
        {"empty", QByteArray(), false},
    };
}

} // namespace ov::test
