<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>Ein Auftrag läuft, und es gibt ungespeicherte Änderungen. Auftrag anhalten und Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Anhalten und verwerfen</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Auftrag läuft</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>Ein Auftrag läuft. Anhalten?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>Auftrag anhalten</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Die ungespeicherten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>Link nicht verfügbar</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>Der angeforderte Link ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>Browser kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>Der Standardbrowser konnte nicht geöffnet werden.

Bitte öffnen Sie diesen Link manuell:
%1</translation>
    </message>
</context>
<context>
    <name>OptionCombos</name>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Ausgabeordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>Audioeigenschaften werden analysiert...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1 mit %2 Hz unterstützt %3–%4 kbps. Die gewählte Qualität wurde auf %5 kbps begrenzt.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>Das gewünschte Ziel erfordert %1 kbps, %2 unterstützt jedoch nur %3–%4 kbps. Die angezeigte Größe ist der nächste erreichbare Schätzwert.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>Videodateien (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>Nicht genügend Arbeitsspeicher, um diese Audiodatei zu trennen. Schließen Sie andere Anwendungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>Die Gesangstrennung konnte diese Audiodatei nicht verarbeiten. Bitte starten Sie Orvelle neu oder versuchen Sie es mit einer anderen Datei.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>%1 kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>Der Ausgabeordner liegt auf einem Datenträger, auf den nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>Eine Datei oder ein Ordner konnte nicht geöffnet werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>Eine Datei oder ein Ordner, den der Auftrag braucht, existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>Die Quelldatei ist beschädigt oder enthält kein lesbares Audio.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>Es sind zu viele Dateien gleichzeitig geöffnet.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Es ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>Es wurde nichts kodiert: Es gibt kein Audio zum Schreiben.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg konnte den Auftrag nicht abschließen.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>Eine andere Datei hat während des Auftrags den Namen %1 belegt.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>Der Datenträger hat beim Lesen oder Schreiben der Datei einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>Die Ausgabedatei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>Die Datei ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Die Datei kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>Die Datei ist keine Audiodatei oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>Die Datei konnte nicht als Audio gelesen werden.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>Die Datei enthält keine Audiospur.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>FFprobe, das Audiodateien liest, konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>Eine Datei oder ein Ordner konnte nicht geändert werden: Vorgang nicht zulässig.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>In den Ausgabeordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter wurde durch ein Signal (%1) beendet.</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>Die fertige Datei konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>Das Dateisystem des Ausgabeordners lässt den Namen %1 nicht zu.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Zum Springen klicken oder ziehen</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>Die Zielgröße ist größer als die Originaldatei</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>Audio-Kompression</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>Audiodateien stapelweise verkleinern und dabei eine gute Qualität erhalten.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 Dateien</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Audiodateien hierher ziehen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Ersparnis</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Kompressionsmodus</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>Zielqualität</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>Zielgröße</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>Zielqualität</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Kleinste Größe</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>Zieldateigröße</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / Datei</translation>
    </message>
    <message>
        <source>MP3 (.mp3)</source>
        <translation>MP3 (.mp3)</translation>
    </message>
    <message>
        <source>M4A (.m4a)</source>
        <translation>M4A (.m4a)</translation>
    </message>
    <message>
        <source>AAC (.aac)</source>
        <translation>AAC (.aac)</translation>
    </message>
    <message>
        <source>OGG (.ogg)</source>
        <translation>OGG (.ogg)</translation>
    </message>
    <message>
        <source>OPUS (.opus)</source>
        <translation>OPUS (.opus)</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>Originaldateien behalten</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>Metadaten/Tags beibehalten</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Vorhandene überschreiben</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Alle komprimieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (begrenzt)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>Das gewählte Ausgabeformat und die Abtastrate unterstützen höchstens %1 kbps.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> Datei</translation>
    </message>
    <message>
        <source> files</source>
        <translation> Dateien</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Audiodateien hinzufügen</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Audioordner hinzufügen</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ungültiger Ausgabeordner</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>%1 Dateien komprimieren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>%1 Originaldatei(en) konnte(n) nicht entfernt werden</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 Datei(en) fehlgeschlagen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>Originaldateien wurden beibehalten</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>Die Kompression war erfolgreich, aber diese Originaldateien konnten nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>Einige Dateien konnten nicht komprimiert werden</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Die Ausgabedatei würde die Quelldatei ersetzen.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>%1 Originaldatei(en) beibehalten: Die Ausgabe ist kürzer als die Quelle</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>Die Ausgabe ist kürzer als die Quelle, ein Teil der Quelle konnte also nicht gelesen werden. Diese Originaldateien wurden beibehalten:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Ein Teil der Quelle ließ sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1 Kan.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird konvertiert</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>DRM-geschützt</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>Diese geschützte Audiodatei kann nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Audio-Konverter</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Audiodateien schnell zwischen gängigen Formaten konvertieren.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Audiodateien hierher ziehen</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoch (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoch (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Ausgewogen (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>Klein (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Dateien werden geladen</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>Audiodateien werden geladen</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>Dateien werden geladen: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>Dateien werden geladen: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>Konvertierungsfehler: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Gesamt: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>Die Konvertierung läuft. Bitte warten Sie, bis der aktuelle Stapel abgeschlossen ist, bevor Sie weitere Dateien hinzufügen.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>Audiodateien hinzufügen</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Audioordner hinzufügen</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>%1 Audiodateien konvertieren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: Ausgabepfad fehlt</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Die Ausgabedatei würde die Quelldatei ersetzen.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 Datei(en) fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>Geschützte Audiodateien werden nicht unterstützt</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>DRM-geschützte Dateien (%1) können nicht konvertiert werden. Bitte verwenden Sie ungeschützte Audiodateien aus einer autorisierten Quelle.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>Geschützte Dateien entfernen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Audio-Editor</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Keine Datei geladen</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>Aktuelle Audioaufgabe entfernen</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>Aktuelle Audioaufgabe löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Audiodatei hierher ziehen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>Amplitude vergrößern</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>Amplitude verkleinern</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Zum Anfang springen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Zum Ende springen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>Ausw.:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>Auswahl &amp; Segmente</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>AUSWAHL</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>AUSWAHL ANPASSEN</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>Ziehen, um den Pegel vorzuhören; zum Ändern der Auswahl auf „Anwenden“ klicken</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> Sek.</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>Blenden anwenden</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>SEGMENTE · ZUM SORTIEREN ZIEHEN</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Segment nach oben verschieben</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Segment nach unten verschieben</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stille</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>Bearbeitetes Audio</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>Stille %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>Segment %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Stille einfügen</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>Vorschau fehlgeschlagen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporteinstellungen</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>Wählen Sie aus, was exportiert werden soll, und legen Sie die Ausgabedatei fest.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>Gesamte bearbeitete Zeitleiste</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Aktuelle Auswahl</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>Jedes Segment (einzelne Dateien)</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoch (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoch (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Ausgewogen (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>Exportbereich</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>Jedes Segment wird als eigene, nummerierte Datei exportiert.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>Nur die aktuelle Auswahl in der Wellenform wird exportiert.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>Die gesamte bearbeitete Zeitleiste wird als eine Datei exportiert.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>Wählen Sie einen Bereich in der Wellenform aus, bevor Sie die aktuelle Auswahl exportieren.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>Wählen Sie einen Ausgabeordner aus.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Audio öffnen</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Audio kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>Für die Vorschau kann kein temporärer Ordner erstellt werden.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ungültiger Ausgabeordner</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Die Ausgabedatei würde die Quelldatei ersetzen.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>Bearbeitetes Audio exportieren</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>Es läuft bereits ein Export. Warten Sie, bis er abgeschlossen ist, oder brechen Sie ihn ab, bevor Sie einen weiteren starten.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>Im gewählten Bereich gibt es kein Audio zum Exportieren.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Diese Datei enthält kein Audio: Ihre Audiospur ist leer.</translation>
    </message>
</context>
<context>
    <name>ov::EditorWaveform</name>
    <message>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Waveform preview</source>
        <translation>Wellenformvorschau</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Zum Springen klicken oder ziehen</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>KI-Stimmoptimierer</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>Hintergrundrauschen reduzieren und die Verständlichkeit von Sprachaufnahmen, Interviews und Podcasts verbessern.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>Sprachaufnahmen hierher ziehen</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>Alle optimieren</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>Vorschau der ausgewählten Datei · Originalaudio</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Originalaudio wiedergeben</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>Optimierte Stimme</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>Optimierte Stimme wiedergeben</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>Optimierungseinstellungen</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Optimierungsmodus</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>Rauschen reduzieren und dabei die natürlichen Details der Stimme erhalten.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>Stärkere Unterdrückung für deutlich verrauschte Aufnahmen.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>Lautheit der Stimme normalisieren</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>Hält die wahrgenommene Lautheit der Stimme nach der Rauschunterdrückung gleichmäßig. Diese Option ist gesperrt, solange die Optimierung läuft.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoch (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoch (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Ausgewogen (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>Audio wird analysiert...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>Alle optimieren (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>Auswahl optimieren (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>Diese Datei konnte nicht als Audio geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>Sprachaufnahmen öffnen</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>Ordner mit Sprachaufnahmen hinzufügen</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ungültiger Ausgabeordner</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>%1 Sprachdatei(en) optimieren</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>Audioinformationen sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>Audio wird vorbereitet</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>Vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>Stapel abgebrochen</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>Stapel erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>Abgeschlossen, %1 Datei(en) fehlgeschlagen</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Die Ausgabedatei würde die Quelldatei ersetzen.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>Audiovorbereitung</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>Entfernen des Hintergrundrauschens</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>Kodierung des optimierten Audios</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>Audiooptimierung</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>Der temporäre Arbeitsbereich für die Optimierung kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>Die DeepFilterNet-Laufzeitumgebung fehlt. Installieren Sie Orvelle erneut, einschließlich tools/deep-filter.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>FFmpeg wird benötigt, um optimiertes Audio vorzubereiten und zu exportieren.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>Arbeitskopie mit 48 kHz wird vorbereitet...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>DeepFilterNet wird geladen und die Sprache optimiert...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>Optimiertes Audio wird kodiert...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Audio wird vorbereitet...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>Stimme wird lokal mit DeepFilterNet optimiert...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>Rauschunterdrückung abgeschlossen.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet wurde beendet, ohne optimiertes Audio zu erzeugen.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>Erfolgreich optimiert</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>Das Verarbeitungswerkzeug wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Es wurde keine Ausgabedatei angegeben.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>Die Quelldatei enthält kein Audio, das verbessert werden kann.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Die Ausgabedatei ist leer, es wurde nichts kodiert.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>Audio-Extraktion</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Audio in hoher Qualität aus Videodateien extrahieren.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>Videodatei hierher ziehen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  Datei hinzufügen</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>Video wird analysiert...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>Große Videos können etwas dauern. Sie können die App währenddessen weiter verwenden.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Gesamte Datei</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Benutzerdefinierter Bereich</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Zum Anfang springen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Zum Ende springen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporteinstellungen</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoch (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoch (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Ausgewogen (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Erweitert </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(optional)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>Spur %1 (%2, %3 Kan.)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Vorschau und Wellenform werden erstellt...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Video anhalten</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>Diese MP4-Datei ist unvollständig oder beschädigt. Der Medienindex fehlt.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>Dieses Video enthält keine unterstützte Audiospur.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>Das ausgewählte Video konnte nicht analysiert werden.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>Video kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>Die ausgewählte Videodatei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>Leere Videodatei</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>Diese Datei ist leer (0 Byte) und enthält keine Video- oder Audiodaten. Bitte wählen Sie eine vollständige Videodatei aus.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>Audio-Wellenform wird erstellt...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>Videovorschau wird erstellt...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Vorschau und Wellenform werden erstellt...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ungültiger Ausgabeordner</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Die Ausgabedatei würde die Quelldatei ersetzen.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>Extraktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>FFmpeg kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg wurde mit Code %1 beendet.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Die Ausgabedatei ist leer, es wurde nichts kodiert.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg wurde durch ein Signal (%1) beendet.</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>Es wurde kein unterstützter Audiostream gefunden.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>FFprobe kann nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Audio-Editor</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Audio-Konverter</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>Audio verbinden</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>KI-Stimmoptimierer</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>Audio-Extraktion</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Audio-Kompression</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Audio-Zuschnitt</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>Gesangsextraktion</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>Ihre All-in-One-&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio-Toolbox&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>Leistungsstarke Werkzeuge, mit denen Sie Audio mühelos
konvertieren, bearbeiten, verbessern und umgestalten.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>Schneiden, teilen, ein- und ausblenden, Lautstärke anpassen.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Audiodateien schnell zwischen gängigen Formaten konvertieren.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>Mehrere Audiospuren zu einer Datei zusammenführen.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>Rauschen entfernen und die Sprachverständlichkeit lokal verbessern.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Audio in hoher Qualität aus Videodateien extrahieren.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>Dateigröße verringern und dabei eine gute Klangqualität erhalten.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>Audio exakt auf den benötigten Abschnitt zuschneiden.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>Gesang ganz einfach von Musiktiteln trennen.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>Die Sprache wurde geändert.
Die Anwendung wird jetzt neu gestartet.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>Neustart fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>Orvelle konnte nicht neu gestartet werden. Bitte schließen Sie die App und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Über Orvelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle ist ein schnelles, übersichtliches All-in-One-Audio-Toolkit. Konvertieren, zusammenführen, extrahieren, komprimieren, zuschneiden, bearbeiten, trennen und verbessern Sie Audio – alles wird lokal auf Ihrem Gerät verarbeitet, ganz ohne Upload in die Cloud.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>Ein Auftrag läuft, und der Audio-Editor hat ungespeicherte Änderungen. Auftrag anhalten, Änderungen verwerfen und beenden?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>Ein Auftrag läuft. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Die ungespeicherten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Anhalten und beenden</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Orvelle beenden</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>Nur gewöhnliche Dateien können abgespielt werden: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>Die Datei ließ sich nicht rechtzeitig öffnen: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>Die Datei existiert nicht mehr: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>Die Berechtigung zum Lesen der Datei wurde verweigert: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>Die Datei wird von einem anderen Programm verwendet: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Die Datei ließ sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer ist nicht rechtzeitig gestartet.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>GStreamer konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>GStreamer konnte nicht gestartet werden (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>Wiedergabe nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Audiodateien hinzufügen</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Audioordner hinzufügen</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>Nicht unterstützte Audiodatei</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ungültiger Ausgabeordner</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Die Ausgabedatei würde die Quelldatei ersetzen.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>Zusammenführen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>Dies ist ein Ordner. &quot;Add Folder&quot; fügt die Audiodateien darin hinzu.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Dies ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Diese Datei wurde nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Diese Dateien wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>Nicht unterstützte Audiodateien</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>Geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>Der Dateiname darf keinen Ordner bezeichnen: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>Es wurde keine Ausgabedatei erzeugt.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>Die Ausgabedatei ist leer.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>Die Ausgabedatei enthält kein lesbares Audio.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>Der Dateiname darf keine Steuerzeichen wie Zeilenumbrüche oder Tabulatoren enthalten.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%1 s von %2 s: Die Quelle ließ sich nur teilweise lesen</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Ein Teil der Quelle ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>Die bisherige Datei %1 kann nicht aufbewahrt werden, während sie ersetzt wird.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>Der Dateiname enthält ein beschädigtes Zeichen, das nicht auf den Datenträger geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>Der Dateiname ist zu lang: Der Name der Ausgabedatei würde %1 Bytes belegen, der Ausgabeordner erlaubt höchstens %2.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>Der Ausgabeordner %1 erlaubt das Entfernen von Dateien nicht: Der Auftrag könnte danach nicht aufräumen.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>Für %1 ist in %2 kein freier Name mehr übrig.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>Der Dateiname ist zu lang: Der Name der Ausgabedatei würde %1 Zeichen belegen, der Ausgabeordner erlaubt höchstens %2.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>Standardeinstellungen von Orvelle festlegen.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>Ausgabeordner nach Abschluss öffnen</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Vorhandene Dateien überschreiben</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>Standard-Ausgabeordner</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Nach Abschluss</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Vorhandene Dateien</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>Max. parallele Aufgaben</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>Wählen Sie einen Standard-Ausgabeordner aus.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ungültiger Ausgabeordner</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Über Orvelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>Audio-Zuschnitt</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>Audiodateien exakt auf den benötigten Abschnitt zuschneiden.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Audiodatei hierher ziehen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>Ausgabevorschau &amp; Zuschnitt</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Zum Anfang springen</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Zum Ende springen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>Zuschnitteinstellungen</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoch (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoch (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Ausgewogen (128 kbps)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Trimmed Audio</source>
        <translation>Zugeschnittenes Audio</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio zuschneiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>Die Datei endet bei %1: Anfang wurde auf diese Zeit gesetzt.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>Die Datei endet bei %1: Ende wurde auf diese Zeit gesetzt.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>Die Länge dieser Datei ist unbekannt, daher kann kein Bereich zum Zuschneiden gewählt werden.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>Ende liegt vor Anfang. Wählen Sie ein Ende nach dem Anfang, um zuzuschneiden.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>Anfang und Ende sind gleich. Wählen Sie ein Ende nach dem Anfang, um zuzuschneiden.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Audio öffnen</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Audio kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ungültiger Ausgabeordner</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>Audio zuschneiden</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Die Ausgabedatei würde die Quelldatei ersetzen.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Zuschneiden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Diese Datei enthält kein Audio: Ihre Audiospur ist leer.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 kann nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>Gesangsextraktion</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>Gesang und Instrumentalspur aus jedem Song und jeder Audiodatei trennen.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Datei hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Audiodatei hierher ziehen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalaudio</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Originalaudio wiedergeben</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>Getrennte Spuren</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Gesang</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>Vorschau: </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>Nur Gesang</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>Nur Instrumental</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>Gesang + Instrumental</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoch (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoch (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Ausgewogen (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>Gesang trennen</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>Spuren werden extrahiert</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>Gesang und Instrumentalspur werden extrahiert</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Audio wird vorbereitet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>Getrenntes Audio</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Wird erstellt</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>Nicht erstellt</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>Gesang wurde nicht exportiert</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>Gesang anhören</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>Instrumental wurde nicht exportiert</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>Instrumental anhören</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>Audio öffnen</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Audio kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>Der Cache-Ordner für die Vorschau kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ungültiger Ausgabeordner</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>Gesang trennen</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>Verarbeitung wird gestartet...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>Gesangstrennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>Die Vorschauerstellung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>Audioabschnitt %1 von %2 wird vorbereitet...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>Audioabschnitt %1 von %2 wird getrennt...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>Audioabschnitt %1 von %2 fertig</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>Vorschau-Audio wird vorbereitet...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>Audio wird für das Trennmodell vorbereitet...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>Gesangsabschnitte werden zusammengefügt...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>Instrumentalabschnitte werden zusammengefügt...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>Trennung durch das Modell abgeschlossen. Ausgabespuren werden vorbereitet...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>Gesangsspur wird kodiert...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>Instrumentalspur wird kodiert...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>Ein Programm, das die Trennung verwendet, wurde beendet, bevor es fertig war. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Die Ausgabedatei würde die Quelldatei ersetzen.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>Für die Modellverarbeitung kann kein temporärer Ordner erstellt werden.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>Die Gesangstrennung von Orvelle ist unvollständig. Bitte installieren Sie Orvelle neu.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>Der Ausgabename darf keinen Ordner enthalten: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>Die Ausgabedatei würde außerhalb des Ausgabeordners geschrieben: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>Der Name der Ausgabedatei ist zu lang: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>Die Ausgabedatei existiert bereits: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>Das Modell zur Gesangstrennung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>Die Quelldatei enthält kein Audio, das dekodiert werden kann.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>Die Audioabschnitte können nicht geplant werden.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>Das Trennmodell hat die erwarteten Audioabschnitte nicht erzeugt.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>Die getrennten Gesangsabschnitte können nicht zusammengefügt werden.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>Die getrennten Instrumentalabschnitte können nicht zusammengefügt werden.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>Die kodierte Gesangsspur fehlt oder ist leer.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>Die kodierte Instrumentalspur fehlt oder ist leer.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>Die vorherige Wellenformerstellung wird noch beendet. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>FFmpeg kann nicht gestartet werden: %1</translation>
    </message>
</context>
</TS>
