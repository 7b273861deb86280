<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Unable to create output folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.opus *.wma *.aiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 (.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A (.m4a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC (.aac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OGG (.ogg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPUS (.opus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>44100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48000 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32000 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22050 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no output file was produced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::CompressorWorker</name>
    <message>
        <source>The output file would replace the source file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>44100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48000 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32000 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22050 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no output file was produced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::ExtractorWorker</name>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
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
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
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
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output folder</source>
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
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
