<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
