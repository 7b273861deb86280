<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>Er loopt een taak en er zijn niet-opgeslagen wijzigingen. Taak stoppen en wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Stoppen en verwerpen</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Taak loopt</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>Er loopt een taak. Stoppen?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>Taak stoppen</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Niet-opgeslagen wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>Link niet beschikbaar</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>De link naar de gevraagde pagina is niet ingesteld.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>Kan browser niet openen</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>Kan de standaardbrowser niet openen.

Open deze link handmatig:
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Kan uitvoermap niet maken: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>Audio-eigenschappen analyseren...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audiobestand</translation>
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
        <translation>%1 kanalen</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1 bij %2 Hz ondersteunt %3-%4 kbps. De gekozen kwaliteit is beperkt tot %5 kbps.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>Voor de gewenste grootte is %1 kbps nodig, maar %2 ondersteunt %3-%4 kbps. De weergegeven grootte is de best haalbare schatting.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>Videobestanden (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>Onvoldoende geheugen om dit audiobestand te scheiden. Sluit andere programma&apos;s en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>De zangscheiding kon dit audiobestand niet verwerken. Start Orvelle opnieuw of probeer een ander bestand.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Audiobestanden (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>Kan %1 niet vervangen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>De uitvoermap staat op een schijf waarop niet kan worden geschreven.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>Een bestand of map kon niet worden geopend: toegang geweigerd.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>De bestandsnaam is te lang.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>Een bestand of map die de taak nodig heeft, bestaat niet meer.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>Het bronbestand is beschadigd of bevat geen leesbare audio.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>Er zijn te veel bestanden tegelijk geopend.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Er is niet genoeg geheugen.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>Er is niets gecodeerd: er is geen audio om te schrijven.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg kon de taak niet voltooien.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>Een ander bestand heeft de naam %1 gekregen terwijl de taak liep.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>De schijf meldde een fout bij het lezen of schrijven van het bestand.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>Het uitvoerbestand kon niet volledig worden geschreven.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>Het bestand is onvolledig of beschadigd.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Het bestand bestaat niet meer.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Het bestand kan niet worden gelezen: toegang geweigerd.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>Het bestand is geen audiobestand, of het is beschadigd.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>Het bestand kon niet als audio worden gelezen.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>Het bestand bevat geen audiospoor.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>FFprobe, dat audiobestanden leest, kon niet worden gestart.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>Een bestand of map kon niet worden gewijzigd: bewerking niet toegestaan.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>Er kan niet worden geschreven in de uitvoermap %1: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter is gestopt door een signaal (%1).</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>Het voltooide bestand kon niet worden opgeslagen als %1: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>Het bestandssysteem van de uitvoermap staat de naam %1 niet toe.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Klik of sleep om te spoelen</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>Doelgrootte is groter dan het originele bestand</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>Audiocompressor</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>Verklein audiobestanden in één keer met behoud van goede kwaliteit.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wis alles</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 bestanden</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Sleep audiobestanden hierheen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Gecomprimeerd</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Bespaard</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>Compressie</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Compressiemodus</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>Op kwaliteit</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>Kwaliteit kiezen</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Op grootte</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>Grootte kiezen</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>Doelkwaliteit</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Kleinst</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Gebalanceerd</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>Doelbestandsgrootte</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / bestand</translation>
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
        <translation>Gelijk aan bron</translation>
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
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Samplerate</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>Originele bestanden behouden</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>Metadata / tags behouden</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Bestaande overschrijven</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Alles comprimeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (beperkt)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>Het gekozen uitvoerformaat en de gekozen samplerate ondersteunen maximaal %1 kbps.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> bestand</translation>
    </message>
    <message>
        <source> files</source>
        <translation> bestanden</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Audiobestanden toevoegen</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Audiomap toevoegen</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ongeldige uitvoermap</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>%1 bestanden comprimeren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>Kan %1 originele bestand(en) niet verwijderen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 bestand(en) mislukt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>Originele bestanden zijn behouden</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>Compressie geslaagd, maar deze originele bestanden konden niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>Sommige bestanden konden niet worden gecomprimeerd</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Het uitvoerbestand zou het bronbestand vervangen.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>%1 originele bestand(en) behouden: de uitvoer is korter dan de bron</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>De uitvoer is korter dan de bron, dus een deel van de bron kon niet worden gelezen. Deze originele bestanden zijn behouden:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Een deel van de bron kon niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>Analyseren...</translation>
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
        <translation>%1ch</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>DRM-beveiligd</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>Dit beveiligde audiobestand kan niet worden geconverteerd.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Audioconverter</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Converteer audiobestanden snel tussen populaire formaten.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Toevoegen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Sleep audiobestanden hierheen</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Uitvoerinstellingen</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Gelijk aan bron</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoog (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoog (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Gebalanceerd (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>Klein (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplerate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Bestanden laden</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>Audiobestanden laden</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>Bestanden laden: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>Bestanden laden: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>Conversiefout: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Totaal: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>files</source>
        <translation>bestanden</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>Er wordt al geconverteerd. Wacht tot de huidige reeks klaar is voordat je meer bestanden toevoegt.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>Audiobestanden toevoegen</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Audiomap toevoegen</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>%1 audiobestanden converteren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: uitvoerpad ontbreekt</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Het uitvoerbestand zou het bronbestand vervangen.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 bestand(en) mislukt</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>Beveiligde audio wordt niet ondersteund</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>Kan %1 DRM-beveiligde bestand(en) niet converteren. Gebruik onbeveiligde audiobestanden uit een geautoriseerde bron.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>Beveiligde bestanden verwijderen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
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
        <translation>Audio-editor</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Geen bestand geladen</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Bestand vervangen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>De huidige audiotaak verwijderen</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>Huidige audiotaak verwijderen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Bijknippen</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fade-in</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fade-out</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Sleep een audiobestand hierheen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>Amplitude vergroten</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>Amplitude verkleinen</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Venster maximaliseren</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>Sel:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>Selectie &amp; segmenten</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SELECTIE</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>SELECTIE AANPASSEN</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>Sleep om het niveau te beluisteren; klik op Pas toe om de selectie te wijzigen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pas toe</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sec</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>Pas fades toe</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>SEGMENTEN · SLEEP OM TE ORDENEN</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Segment omhoog</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Segment omlaag</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stilte</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Audio exporteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>Bewerkte audio</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>Stilte %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>Segment %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Stilte invoegen</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>Voorbeeld mislukt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Audio exporteren</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportinstellingen</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>Kies wat je wilt exporteren en stel het uitvoerbestand in.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>Volledige bewerkte tijdlijn</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Huidige selectie</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>Elk segment (aparte bestanden)</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoog (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoog (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Gebalanceerd (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>Exportbereik</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>Elk segment wordt als apart genummerd bestand geëxporteerd.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>Alleen de huidige selectie in de golfvorm wordt geëxporteerd.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>De volledige bewerkte tijdlijn wordt als één bestand geëxporteerd.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>Selecteer een bereik in de golfvorm voordat je de huidige selectie exporteert.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>Kies een uitvoermap.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Audio openen</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Kan audio niet openen</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>Kan geen tijdelijke map voor het voorbeeld maken.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ongeldige uitvoermap</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Het uitvoerbestand zou het bronbestand vervangen.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>Bewerkte audio exporteren</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Audio exporteren</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>Er loopt al een export. Wacht tot die klaar is of annuleer hem voordat je een nieuwe start.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>Er is geen audio om te exporteren in het gekozen bereik.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Dit bestand bevat geen audio: het audiospoor is leeg.</translation>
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
        <translation>Golfvormvoorbeeld</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Geheel</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Klik of sleep om te spoelen</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>AI-stemverbetering</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>Verminder achtergrondruis en verbeter de verstaanbaarheid van spraakopnamen, interviews en podcasts.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Toevoegen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wis alles</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>Sleep spraakopnamen hierheen</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>Alles verbeteren</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>Voorbeeld van geselecteerd bestand · Originele audio</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Originele audio afspelen</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>Verbeterde stem</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>Verbeterde stem afspelen</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>Verbetering</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Verbeteringsmodus</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Natuurlijk</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>Vermindert ruis en behoudt de natuurlijke details van de stem.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>Sterkere onderdrukking voor duidelijk ruizige opnamen.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>Stemvolume normaliseren</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>Houdt het waargenomen stemvolume gelijk na ruisonderdrukking. Deze optie is tijdelijk vergrendeld zolang de verbetering loopt.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Gelijk aan bron</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoog (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoog (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Gebalanceerd (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>Audio analyseren...</translation>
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
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>Alles verbeteren (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>Selectie verbeteren (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>Dit bestand kon niet als audio worden geopend.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>Spraakopnamen openen</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>Map met spraakopnamen toevoegen</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ongeldige uitvoermap</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>%1 spraakbestand(en) verbeteren</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>Audiogegevens zijn niet beschikbaar.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>Audio voorbereiden</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>Geannuleerd door gebruiker</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>Reeks geannuleerd</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>Reeks met succes voltooid</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>Voltooid, %1 bestand(en) mislukt</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Het uitvoerbestand zou het bronbestand vervangen.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>Audio voorbereiden</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>Achtergrondruis verwijderen</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>Verbeterde audio coderen</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>Audioverbetering</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>Kan de tijdelijke werkmap voor de verbetering niet maken.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>De DeepFilterNet-runtime ontbreekt. Installeer Orvelle opnieuw met tools/deep-filter erbij.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>FFmpeg is nodig om verbeterde audio voor te bereiden en te exporteren.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>Werkkopie van 48 kHz voorbereiden...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>DeepFilterNet laden en spraak verbeteren...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>Verbeterde audio coderen...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Audio voorbereiden...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>Stem lokaal verbeteren met DeepFilterNet...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>Ruisonderdrukking voltooid.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet is klaar, maar heeft geen verbeterde audio gemaakt.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>Met succes verbeterd</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>Het verwerkingsprogramma is onverwacht afgesloten.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 mislukt: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Er is geen uitvoerbestand opgegeven.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>Het bronbestand bevat geen audio om te verbeteren.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Het uitvoerbestand is leeg; er is niets gecodeerd.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>Audio-extractor</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Haal audio van hoge kwaliteit uit videobestanden.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>Sleep een videobestand hierheen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  Bestand toevoegen</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Bestand vervangen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wis alles</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>Video analyseren...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>Grote video&apos;s kunnen even duren. Je kunt de app gewoon blijven gebruiken.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Volledig bestand</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Aangepast bereik</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video afspelen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Venster maximaliseren</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Bereik herstellen</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportinstellingen</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Gelijk aan bron</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoog (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoog (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Gebalanceerd (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Geavanceerd </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(optioneel)</translation>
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
        <translation>Audiotrack</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplerate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Audio extraheren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>Track %1 (%2, %3 ch)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Voorbeeld en golfvorm genereren...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Video pauzeren</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>Dit MP4-bestand is onvolledig of beschadigd: de media-index ontbreekt.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>Deze video bevat geen ondersteunde audiotrack.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>De geselecteerde video kan niet worden geanalyseerd.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Video openen</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>Kan video niet openen</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>Het geselecteerde videobestand bestaat niet meer.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>Leeg videobestand</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>Dit bestand is leeg (0 bytes) en bevat geen video- of audiogegevens. Selecteer een volledig videobestand.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>Audiogolfvorm genereren...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>Videovoorbeeld genereren...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Voorbeeld en golfvorm genereren...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ongeldige uitvoermap</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Het uitvoerbestand zou het bronbestand vervangen.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Audio extraheren</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>Extractie mislukt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>Kan FFmpeg niet starten: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg is afgesloten met code %1.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Het uitvoerbestand is leeg; er is niets gecodeerd.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg is gestopt door een signaal (%1).</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>Er is geen ondersteunde audiostream gevonden.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>Kan FFprobe niet starten: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Audio-editor</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Audioconverter</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>Audio samenvoegen</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>AI-stemverbetering</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>Audio-extractor</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Audiocompressor</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Audio bijknippen</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>Zang-extractor</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>Jouw alles-in-één&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;audiotoolbox&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>Krachtige tools om je audio eenvoudig te converteren,
bewerken, verbeteren en transformeren.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>Bewerk audio met knippen, splitsen, faden en volumeaanpassingen.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Converteer audiobestanden snel tussen populaire formaten.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>Voeg meerdere audiotracks samen tot één bestand.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>Verwijder ruis en verbeter de verstaanbaarheid van spraak, helemaal lokaal.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Haal audio van hoge kwaliteit uit videobestanden.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>Verklein bestanden met behoud van goede geluidskwaliteit.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>Knip audio bij tot precies het fragment dat je nodig hebt.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>Scheid eenvoudig zang van muziek.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>Taal gewijzigd</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>De taal is gewijzigd.
De app wordt nu opnieuw gestart.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>Opnieuw starten mislukt</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>Kan Orvelle niet opnieuw starten. Sluit de app en open deze handmatig opnieuw.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Over Orvelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle is een snelle, overzichtelijke alles-in-één audiotoolkit. Converteer, voeg samen, extraheer, comprimeer, knip bij, bewerk, scheid en verbeter audio - alles wordt lokaal op je apparaat verwerkt, zonder upload naar de cloud.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>Er loopt een taak en de Audio-editor heeft niet-opgeslagen wijzigingen. Taak stoppen, wijzigingen verwerpen en afsluiten?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>Er loopt een taak. Stoppen en afsluiten?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Niet-opgeslagen wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Stoppen en afsluiten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Orvelle afsluiten</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>Alleen gewone bestanden kunnen worden afgespeeld: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>Het bestand ging niet op tijd open: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>Het bestand bestaat niet meer: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>Toestemming om het bestand te lezen is geweigerd: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>Het bestand is in gebruik door een ander programma: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Het bestand kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer is niet op tijd gestart.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>GStreamer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>GStreamer kon niet worden gestart (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>Afspelen is niet beschikbaar: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Audiobestanden toevoegen</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Audiomap toevoegen</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>Niet-ondersteund audiobestand</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ongeldige uitvoermap</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Het uitvoerbestand zou het bronbestand vervangen.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>Samenvoegen mislukt</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>Dit is een map. &quot;Add Folder&quot; voegt de audiobestanden erin toe.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Dit is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Dit bestand is niet toegevoegd:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Deze bestanden zijn niet toegevoegd:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>Niet-ondersteunde audiobestanden</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>Voer een bestandsnaam in.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>De bestandsnaam mag geen map aanduiden: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>Er is geen uitvoerbestand gemaakt.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>Het uitvoerbestand is leeg.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>Het uitvoerbestand bevat geen leesbare audio.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>De bestandsnaam mag geen stuurtekens zoals regeleinden of tabs bevatten.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%1 s van %2 s: de bron kon maar gedeeltelijk worden gelezen</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Een deel van de bron kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>Kan het eerdere bestand %1 niet bewaren terwijl het wordt vervangen.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>De bestandsnaam bevat een beschadigd teken dat niet naar de schijf kan worden geschreven.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>De bestandsnaam is te lang: de naam van het uitvoerbestand zou %1 bytes beslaan, en de uitvoermap staat hoogstens %2 toe.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>De uitvoermap %1 staat het verwijderen van bestanden niet toe: de taak zou niet achter zichzelf kunnen opruimen.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>Er is geen vrije naam meer over voor %1 in %2.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>De bestandsnaam is te lang: de naam van het uitvoerbestand zou %1 tekens beslaan, en de uitvoermap staat hoogstens %2 toe.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>Standaardinstellingen van Orvelle configureren.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>Uitvoermap openen na voltooiing</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Bestaande bestanden overschrijven</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>Standaarduitvoermap</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Na voltooiing</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Bestaande bestanden</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>Maximaal aantal parallelle taken</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>Kies een standaarduitvoermap.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ongeldige uitvoermap</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Over Orvelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>Audio bijknippen</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>Knip audiobestanden bij tot precies het fragment dat je nodig hebt.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Bestand vervangen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Sleep een audiobestand hierheen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>Voorbeeld &amp; bijknippen</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Bereik herstellen</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>Bijknippen</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Gelijk aan bron</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoog (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoog (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Gebalanceerd (128 kbps)</translation>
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
        <translation>Bijgeknipte audio</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplerate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio bijknippen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>Het bestand eindigt op %1: Begin is op die tijd gezet.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>Het bestand eindigt op %1: Einde is op die tijd gezet.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>De lengte van dit bestand is onbekend, dus er kan geen bereik worden gekozen om bij te knippen.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>Einde ligt voor Begin. Kies een einde na het begin om bij te knippen.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>Begin en Einde vallen op dezelfde tijd. Kies een einde na het begin om bij te knippen.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Audio openen</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Kan audio niet openen</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ongeldige uitvoermap</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>Audio bijknippen</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Het uitvoerbestand zou het bronbestand vervangen.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Bijknippen mislukt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Dit bestand bevat geen audio: het audiospoor is leeg.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>Kan %1 niet starten</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>Zang-extractor</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>Scheid zang en instrumentale tracks uit elk nummer of audiobestand.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Bestand toevoegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Sleep een audiobestand hierheen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originele audio</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Originele audio afspelen</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>Gescheiden tracks</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Zang</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumentaal</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>Voorbeeld </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Uitvoerinstellingen</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>Alleen zang</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>Alleen instrumentaal</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>Zang + instrumentaal</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Gelijk aan bron</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Hoog (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Hoog (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Gebalanceerd (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplerate</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>Zang scheiden</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>Tracks extraheren</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>Zang en instrumentale tracks extraheren</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Audio voorbereiden...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>Gescheiden audio</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>Niet gemaakt</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>Zang is niet geëxporteerd</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>Voorbeeld zang</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>Instrumentaal is niet geëxporteerd</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>Voorbeeld instrumentaal</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>Audio openen</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Kan audio niet openen</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>Kan de cachemap voor voorbeelden niet maken.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Ongeldige uitvoermap</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>Zang scheiden</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>Scheidingsproces starten...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>Zangscheiding mislukt</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>Het maken van het voorbeeld is geannuleerd.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>Audioblok %1 van %2 voorbereiden...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>Audioblok %1 van %2 scheiden...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>Audioblok %1 van %2 klaar</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>Voorbeeldaudio voorbereiden...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>Audio voorbereiden voor het scheidingsmodel...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>Zangblokken samenvoegen...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>Instrumentale blokken samenvoegen...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>Scheiding door het model voltooid. Uitvoertracks voorbereiden...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>Zangtrack coderen...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>Instrumentale track coderen...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>Een programma dat de scheiding gebruikt, is gestopt voordat het klaar was. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Het uitvoerbestand zou het bronbestand vervangen.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>Kan geen tijdelijke map voor de modelverwerking maken.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>De zangscheiding van Orvelle is onvolledig. Installeer Orvelle opnieuw.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>De uitvoernaam mag geen map bevatten: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>Het uitvoerbestand zou buiten de uitvoermap worden geschreven: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>De naam van het uitvoerbestand is te lang: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>Het uitvoerbestand bestaat al: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>Het model voor zangscheiding is mislukt.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>Het bronbestand bevat geen audio die kan worden gedecodeerd.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>Kan de audio niet in stukken plannen.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>Het scheidingsmodel heeft de verwachte audiostukken niet gemaakt.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>Kan de gescheiden zangstukken niet samenvoegen.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>Kan de gescheiden instrumentale stukken niet samenvoegen.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>De gecodeerde zangtrack ontbreekt of is leeg.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>De gecodeerde instrumentale track ontbreekt of is leeg.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>Kan %1 niet starten: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>De vorige golfvormgeneratie wordt nog afgerond. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>Kan FFmpeg niet starten: %1</translation>
    </message>
</context>
</TS>
