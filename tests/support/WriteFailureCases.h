#pragma once

#include <QByteArray>
#include <QList>

// Standard error of ffmpeg runs, the output they wrote (its bytes; "/out/x.mp3" where a case
// does not say), and whether the log says that output could not be written.
namespace ov::test {

struct WriteFailureCase
{
    const char* row;
    QByteArray standardError;
    bool failed;
    QByteArray output = "/out/x.mp3";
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
    // ffmpeg prints a tag's name as it is (its value with the line breaks taken care of), and
    // the input's name too: what follows a line break in them can be anything.
    const QByteArray taggedMp3 = "Input #0, mp3, from '/music/song.mp3':\n"
                                 "  Metadata:\n"
                                 "    a\n"
                                 "av_interleaved_write_frame(): No space left on device: x\n"
                                 "[out#0/mp3 @ 0x55d1c2f51a40] Error writing trailer: No space left on device\n"
                                 "[aost#0:0 @ 0x55d1c2f4e100] Error submitting a packet to the muxer\n"
                                 "[mp3 @ 0x55] av_interleaved_write_frame(): Disk quota exceeded\r"
                                 "Error writing trailer of /music/out/x.mp3: File too large\n"
                                 "/in/out/x.mp3: Input/output error\n"
                                 "           : value\n"
                                 "  Duration: 00:00:05.00, bitrate: 192 kb/s\n";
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
        {"output cannot be written", input + "/out/x.mp3: Input/output error\n", true},
        {"after a statistics line", input + "size=  10kB time=00:00:01.00\rError writing trailer of /out/x.mp3: "
                                            "No space left on device\n",
         true},
        // The output's path as ffmpeg 5.1 prints it: bytes 1 to 7 and 14 to 31 as "?", the
        // others (tab, line feed, carriage return, DEL, UTF-8) as they are.
        {"escape in the output's name",
         "Error writing trailer of /out/.so?ng.partial-1-abcdef01.flac: No space left on device\n", true,
         "/out/.so\x1bng.partial-1-abcdef01.flac"},
        {"line feed in the output's name",
         "Error closing file /out/.so\nng.partial-1-abcdef01.flac: No space left on device\n", true,
         "/out/.so\nng.partial-1-abcdef01.flac"},
        {"carriage return and tab in the output's folder",
         "Error writing trailer of /o\r\tut/\x7f\xc3\xa9?.mp3: File too large\n", true, "/o\r\tut/\x7f\xc3\xa9\x01.mp3"},
        {"line feed in the output's name, path alone", "x\n/out/a\nb.mp3: Read-only file system\n", true,
         "/out/a\nb.mp3"},
        {"output's name as it is on disk, not as ffmpeg prints it",
         "Error writing trailer of /out/so\x1bng.flac: No space left on device\n", false, "/out/so\x1bng.flac"},
        // Lines without the output's path: ffmpeg 5.1 exits with status 1 after them (a packet
        // it could not write), so the status tells; later versions name the output's
        // context instead of its path. The input's tag names can hold any of them.
        {"packet, with its muxer", "[mp3 @ 0x55] av_interleaved_write_frame(): No space left on device\n", false},
        {"packet", "av_interleaved_write_frame(): No space left on device\n", false},
        {"later version, output file", "[out#0/mp3 @ 0x55d1c2f51a40] Error writing trailer: No space left on device\n",
         false},
        {"later version, output stream",
         "[aost#0:0 @ 0x55d1c2f4e100] Error submitting a packet to the muxer: No space left on device\n", false},
        // What the input's path, tags and listing hold never counts.
        {"input path and tags only", input + end, false},
        {"tag names with line feeds and carriage returns", taggedMp3 + end, false},
        {"source named with a carriage return",
         "Input #0, wav, from '/music/x\rav_interleaved_write_frame(): y.wav':\n" + end, false},
        {"reading a damaged source", input + "/music/No space left on device/a.wav: Input/output error\n" + end,
         false},
        {"input's own context", "[in#0/wav @ 0x55] Error during demuxing: Input/output error\n"
                                "[wav @ 0x55] Error closing file: No space left on device\n" + end,
         false},
        {"another output's trailer", "Error writing trailer of /out/x.mp3.bak: No space left on device\n", false},
        {"a path that starts like the output", "/out/x.mp3.d/in.wav: No such file or directory\n", false},
        {"a path that ends like the output", "/in/out/x.mp3: Input/output error\n", false},
        {"a warning", "[mp3 @ 0x1] Estimating duration from bitrate\n" + end, false},
        {"empty", QByteArray(), false},
    };
}

} // namespace ov::test
