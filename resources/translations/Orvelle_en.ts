<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>OptionCombos</name>
    <message>
        <source>%1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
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
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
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
    <message>
        <source>The output file would replace the source file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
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
        <source>Completed</source>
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
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude down</source>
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
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECTION</source>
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
        <source>SELECTION ADJUSTMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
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
        <source>Export range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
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
        <source>Export edited audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::EditorWaveform</name>
    <message>
        <source>Segment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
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
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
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
        <source>Selected File Preview · Original Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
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
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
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
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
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
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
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
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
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
        <source>Merge failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation></translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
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
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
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
        <source>Trim Settings</source>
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
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimmed Audio</source>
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
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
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
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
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
