<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>È in corso un&apos;operazione e ci sono modifiche non salvate. Interrompere l&apos;operazione e scartare le modifiche?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Interrompi e scarta</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Operazione in corso</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>È in corso un&apos;operazione. Interromperla?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>Interrompi operazione</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Scartare le modifiche non salvate?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>Link non disponibile</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>Il collegamento alla pagina richiesta non è configurato.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>Impossibile aprire il browser</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>Impossibile aprire il browser predefinito.

Apri manualmente questo link:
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Impossibile creare la cartella di destinazione: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>Analisi delle proprietà audio...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>File audio</translation>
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
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1 a %2 Hz supporta %3-%4 kbps. La qualità selezionata è stata limitata a %5 kbps.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>Per la dimensione richiesta servono %1 kbps, ma %2 supporta %3-%4 kbps. La dimensione indicata è la stima più vicina ottenibile.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>File video (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>Memoria insufficiente per separare questo file audio. Chiudi le altre applicazioni e riprova.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>Il motore di separazione della voce non è riuscito a elaborare questo file audio. Riavvia Orvelle o prova con un altro file.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>File audio (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>Impossibile sostituire %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>La cartella di destinazione si trova su un disco su cui non è possibile scrivere.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>Impossibile aprire un file o una cartella: permesso negato.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>Un file o una cartella necessari all’operazione non esistono più.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>Il file di origine è danneggiato o non contiene audio leggibile.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>Troppi file sono aperti contemporaneamente.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>La memoria non è sufficiente.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>Non è stato codificato nulla: non c’è audio da scrivere.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg non è riuscito a completare l’operazione.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>Un altro file ha preso il nome %1 durante il lavoro.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>Il disco ha segnalato un errore durante la lettura o la scrittura del file.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>Non è stato possibile scrivere completamente il file di output.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>Il file è incompleto o danneggiato.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Il file non esiste più.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Impossibile leggere il file: permesso negato.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>Il file non è un file audio oppure è danneggiato.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>Non è stato possibile leggere il file come audio.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>Il file non contiene tracce audio.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>Impossibile avviare FFprobe, che legge i file audio.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>Impossibile modificare un file o una cartella: operazione non consentita.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>Impossibile scrivere nella cartella di destinazione %1: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter è stato interrotto da un segnale (%1).</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>Impossibile salvare il file completato come %1: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>Il file system della cartella di destinazione non consente il nome %1.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Fai clic o trascina per spostarti nel brano</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>Rimuovi file</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>La dimensione desiderata è maggiore del file originale</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>Compressore audio</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>Riduci in blocco le dimensioni dei file audio mantenendo una buona qualità.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 file</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Trascina qui i file audio</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Risparmio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Modalità di compressione</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>Imposta qualità</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>Fissa dimensione</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>Qualità desiderata</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Qualità massima</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>Dimensione desiderata</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / file</translation>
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
        <translation>Come l&apos;originale</translation>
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
        <translation>Formato</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>Mantieni i file originali</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>Conserva metadati / tag</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Sovrascrivi i file esistenti</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (limitato)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>Il formato di uscita e la frequenza di campionamento selezionati supportano al massimo %1 kbps.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> file</translation>
    </message>
    <message>
        <source> files</source>
        <translation> file</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Aggiungi file audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Aggiungi cartella audio</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Cartella di destinazione non valida</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>Compressione di %1 file</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>Impossibile rimuovere %1 file originali</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>Operazione non riuscita per %1 file</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>I file originali sono stati mantenuti</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>Compressione riuscita, ma non è stato possibile rimuovere questi file originali:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>Non è stato possibile comprimere alcuni file</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Il file di uscita sostituirebbe il file di origine.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>%1 file originali mantenuti: l’uscita è più corta dell’origine</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>L’uscita è più corta dell’origine, quindi una parte dell’origine non è stata letta. Questi file originali sono stati mantenuti:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Non è stato possibile leggere parte della sorgente</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>Analisi...</translation>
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
        <translation>Completato</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>Protetto da DRM</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>Questo file audio protetto non può essere convertito.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Convertitore audio</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Converti rapidamente i file audio tra i formati più diffusi.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Trascina qui i file audio</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Impostazioni di uscita</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Alta (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Alta (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Bilanciata (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>Ridotta (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato di uscita</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>Caricamento dei file audio</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>Caricamento file: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>Caricamento file: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>Errore di conversione: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Totale: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>Conversione in corso. Attendi il completamento del gruppo attuale prima di aggiungere altri file.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>Aggiungi file audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Aggiungi cartella audio</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>Conversione di %1 file audio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: percorso di uscita mancante</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Il file di uscita sostituirebbe il file di origine.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>Operazione non riuscita per %1 file</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>L&apos;audio protetto non è supportato</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>Impossibile convertire %1 file protetti da DRM. Usa file audio non protetti ottenuti da una fonte autorizzata.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>Rimuovi file protetti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Editor audio</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Nessun file caricato</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Sostituisci file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>Rimuovi l&apos;attività audio corrente</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>Elimina l&apos;attività audio corrente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Trascina qui un file audio</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>Aumenta ampiezza</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>Riduci ampiezza</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Ingrandisci finestra</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Vai alla fine</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>Sel:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>Dur:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>Selezione &amp; segmenti</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SELEZIONE</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>REGOLAZIONI DELLA SELEZIONE</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>Trascina per ascoltare il livello in anteprima; fai clic su Applica per modificare la selezione</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sec</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>Applica fade</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>SEGMENTI · TRASCINA PER RIORDINARE</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Sposta segmento su</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Sposta segmento giù</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Esporta audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>Audio modificato</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>Silenzio %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>Segmento %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Inserisci silenzio</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>Anteprima non riuscita</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Esporta audio</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>Scegli cosa esportare e configura il file di uscita.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>Intera timeline modificata</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Selezione corrente</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>Ogni segmento (file separati)</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Alta (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Alta (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Bilanciata (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>Intervallo da esportare</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato di uscita</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>Ogni segmento verrà esportato come file numerato separato.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>Verrà esportata solo la selezione corrente della forma d&apos;onda.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>L&apos;intera timeline modificata verrà esportata in un unico file.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>Seleziona un intervallo della forma d&apos;onda prima di esportare la selezione corrente.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>Scegli una cartella di destinazione.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Apri audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Impossibile aprire l&apos;audio</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>Impossibile creare una cartella temporanea per l&apos;anteprima.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Cartella di destinazione non valida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Il file di uscita sostituirebbe il file di origine.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>Esportazione dell&apos;audio modificato</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Esporta audio</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>È già in corso un&apos;esportazione. Attendi che finisca o annullala prima di avviarne un&apos;altra.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>Non c&apos;è audio da esportare nell&apos;intervallo scelto.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Questo file non contiene audio: la sua traccia audio è vuota.</translation>
    </message>
</context>
<context>
    <name>ov::EditorWaveform</name>
    <message>
        <source>Segment %1</source>
        <translation>Segmento %1</translation>
    </message>
    <message>
        <source>Waveform preview</source>
        <translation>Anteprima della forma d&apos;onda</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Globale</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Fai clic o trascina per spostarti nel brano</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>Migliora voce IA</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>Riduci il rumore di fondo e migliora la chiarezza di registrazioni vocali, interviste e podcast.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>Trascina qui le registrazioni vocali</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>Migliora tutto</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>Anteprima del file selezionato · Audio originale</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Riproduci l&apos;audio originale</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>Voce migliorata</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>Riproduci la voce migliorata</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>Miglioramento</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modalità di miglioramento</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>Riduce il rumore preservando i dettagli naturali della voce.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>Soppressione più decisa per registrazioni molto rumorose.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>Normalizza il volume della voce</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>Mantiene costante il volume percepito della voce dopo la riduzione del rumore. Questa opzione è bloccata temporaneamente durante il miglioramento.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Alta (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Alta (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Bilanciata (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>Analisi dell&apos;audio...</translation>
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
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>Migliora tutto (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>Migliora selezionati (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>Impossibile aprire questo file come audio.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>Apri registrazioni vocali</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>Aggiungi una cartella di registrazioni vocali</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Cartella di destinazione non valida</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>Miglioramento di %1 file vocali</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>Informazioni audio non disponibili.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>Preparazione dell&apos;audio</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>Annullato dall&apos;utente</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>Gruppo annullato</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>Gruppo completato correttamente</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>Completato: operazione non riuscita per %1 file</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Il file di uscita sostituirebbe il file di origine.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>Preparazione dell&apos;audio</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>Rimozione del rumore di fondo</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>Codifica dell&apos;audio migliorato</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>Miglioramento audio</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>Impossibile creare l&apos;area di lavoro temporanea per il miglioramento.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>Il runtime di DeepFilterNet non è presente. Reinstalla Orvelle includendo tools/deep-filter.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>FFmpeg è necessario per preparare ed esportare l&apos;audio migliorato.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>Preparazione di una copia di lavoro a 48 kHz...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>Caricamento di DeepFilterNet e miglioramento della voce...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>Codifica dell&apos;audio migliorato...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Preparazione dell&apos;audio...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>Miglioramento della voce in locale con DeepFilterNet...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>Riduzione del rumore completata.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet è terminato senza creare audio migliorato.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>Miglioramento riuscito</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>Lo strumento di elaborazione si è chiuso in modo imprevisto.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Fase «%1» non riuscita: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Non è stato indicato alcun file di uscita.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>Il file di origine non contiene audio da migliorare.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Il file di uscita è vuoto: non è stato codificato nulla.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>Estrattore audio</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Estrai audio di alta qualità dai file video.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>Trascina qui un file video</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  Aggiungi file</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Sostituisci file</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>Analisi del video...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>Con i video di grandi dimensioni può servire qualche istante. Puoi continuare a usare l&apos;app.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>File intero</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Intervallo personalizzato</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Ingrandisci finestra</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Vai alla fine</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Reimposta intervallo</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Alta (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Alta (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Bilanciata (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato di uscita</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Avanzate </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(facoltative)</translation>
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
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Estrai audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>Traccia %1 (%2, %3 ch)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Generazione di anteprima e forma d&apos;onda...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Metti in pausa il video</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>Questo file MP4 è incompleto o danneggiato: manca l&apos;indice dei contenuti multimediali.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>Questo video non contiene una traccia audio supportata.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>Impossibile analizzare il video selezionato.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>Impossibile aprire il video</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>Il file video selezionato non esiste più.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>File video vuoto</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>Questo file è vuoto (0 byte) e non contiene dati video o audio. Seleziona un file video completo.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>Generazione della forma d&apos;onda audio...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>Generazione dell&apos;anteprima video...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Generazione di anteprima e forma d&apos;onda...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Cartella di destinazione non valida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Il file di uscita sostituirebbe il file di origine.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Estrazione audio</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>Estrazione non riuscita</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>Impossibile avviare FFmpeg: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg è terminato con il codice %1.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Il file di uscita è vuoto: non è stato codificato nulla.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg è stato interrotto da un segnale (%1).</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>Non è stato trovato alcun flusso audio supportato.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>Impossibile avviare FFprobe: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Editor audio</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Convertitore audio</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>Unione audio</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>Migliora voce IA</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>Estrattore audio</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Compressore audio</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Taglio audio</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>Estrattore voce</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>La tua suite tutto in uno&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;per l&apos;audio&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>Strumenti potenti per convertire, modificare, migliorare
e trasformare il tuo audio con facilità.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>Modifica l&apos;audio con taglio, divisione, dissolvenze e regolazione del volume.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Converti rapidamente i file audio tra i formati più diffusi.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>Unisci più tracce audio in un unico file.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>Rimuovi il rumore e migliora la chiarezza della voce, in locale.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Estrai audio di alta qualità dai file video.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>Riduci le dimensioni dei file mantenendo una buona qualità audio.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>Ritaglia esattamente la parte di audio che ti serve.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>Separa facilmente la voce dalle tracce musicali.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>Lingua modificata</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>La lingua è stata modificata.
L&apos;applicazione verrà riavviata ora.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>Riavvio non riuscito</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>Impossibile riavviare Orvelle. Chiudi e riapri l&apos;app manualmente.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Informazioni su Orvelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle è un kit audio tutto in uno, veloce e ordinato. Converti, unisci, estrai, comprimi, taglia, modifica, separa e migliora l&apos;audio: tutto viene elaborato in locale sul tuo dispositivo, senza alcun caricamento nel cloud.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>È in corso un&apos;operazione e l&apos;Editor audio ha modifiche non salvate. Interrompere l&apos;operazione, scartare le modifiche e uscire?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>È in corso un&apos;operazione. Interromperla e uscire?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Scartare le modifiche non salvate?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Interrompi ed esci</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Esci da Orvelle</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>Si possono riprodurre solo file normali: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>Il file non si è aperto in tempo: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>Il file non esiste più: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>Il permesso di leggere il file è stato negato: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>Il file è in uso da parte di un altro programma: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer non si è avviato in tempo.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>Impossibile avviare GStreamer.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>Impossibile avviare GStreamer (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>La riproduzione non è disponibile: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Aggiungi file audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Aggiungi cartella audio</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>File audio non supportato</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Cartella di destinazione non valida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Il file di uscita sostituirebbe il file di origine.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>Unione non riuscita</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>Questa è una cartella. &quot;Add Folder&quot; aggiunge i file audio che contiene.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Questo non è un file normale.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Questo file non è stato aggiunto:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Questi file non sono stati aggiunti:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>File audio non supportati</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>Inserisci un nome di file.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>Il nome file non può indicare una cartella: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>Non è stato prodotto alcun file di uscita.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>Il file di uscita è vuoto.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>Il file di uscita non contiene audio leggibile.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>Il nome del file non deve contenere caratteri di controllo come a capo o tabulazioni.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%1 s di %2 s: la sorgente è stata letta solo in parte</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Non è stato possibile leggere parte della sorgente</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>Impossibile conservare il file precedente %1 mentre viene sostituito.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>Il nome del file contiene un carattere danneggiato che non può essere scritto sul disco.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>Il nome del file è troppo lungo: il nome del file di output occuperebbe %1 byte e la cartella di output ne accetta al massimo %2.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>La cartella di destinazione %1 non consente di rimuovere i file: il lavoro non potrebbe ripulire dopo di sé.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>Non resta alcun nome libero per %1 in %2.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>Il nome del file è troppo lungo: il nome del file di output occuperebbe %1 caratteri e la cartella di output ne accetta al massimo %2.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>Configura le impostazioni predefinite di Orvelle.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>Apri la cartella di destinazione al termine</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Sovrascrivi i file esistenti</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>Cartella di destinazione predefinita</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Al termine</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>File esistenti</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>Numero massimo di attività in parallelo</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>Scegli una cartella di destinazione predefinita.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Cartella di destinazione non valida</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Informazioni su Orvelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>Taglio audio</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>Ritaglia dai file audio esattamente la parte che ti serve.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Sostituisci file</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Trascina qui un file audio</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>Anteprima &amp; ritaglio</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Vai alla fine</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Reimposta intervallo</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Alta (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Alta (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Bilanciata (128 kbps)</translation>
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
        <translation>Audio ritagliato</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Ritaglia audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>Il file finisce a %1: Inizio è stato impostato a quel tempo.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>Il file finisce a %1: Fine è stata impostata a quel tempo.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>La durata di questo file è sconosciuta, quindi non si può scegliere un intervallo da ritagliare.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>Fine è prima di Inizio. Scegli una fine dopo l&apos;inizio per ritagliare.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>Inizio e Fine coincidono. Scegli una fine dopo l&apos;inizio per ritagliare.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Apri audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Impossibile aprire l&apos;audio</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Cartella di destinazione non valida</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>Ritaglio audio</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Il file di uscita sostituirebbe il file di origine.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Ritaglio non riuscito</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Questo file non contiene audio: la sua traccia audio è vuota.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>Impossibile avviare %1</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>Estrattore voce</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>Separa la voce e la base strumentale da qualsiasi brano o file audio.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Trascina qui un file audio</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio originale</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Riproduci l&apos;audio originale</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>Tracce separate</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Strumentale</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>Anteprima </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Impostazioni di uscita</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>Solo voce</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>Solo strumentale</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>Voce + strumentale</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Alta (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Alta (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Bilanciata (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato di uscita</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>Separa voce</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>Estrazione delle tracce</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>Estrazione di voce e base strumentale</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Preparazione dell&apos;audio...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>Audio separato</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Generazione</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>Non creato</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>La voce non è stata esportata</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>Anteprima voce</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>La base strumentale non è stata esportata</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>Anteprima strumentale</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>Apri audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Impossibile aprire l&apos;audio</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>Impossibile creare la cartella della cache di anteprima.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Cartella di destinazione non valida</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>Separazione della voce</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>Avvio del processo di separazione...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>Separazione della voce non riuscita</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>La generazione dell&apos;anteprima è stata annullata.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>Preparazione del blocco audio %1 di %2...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>Separazione del blocco audio %1 di %2...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>Blocco audio %1 di %2 completato</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>Preparazione dell&apos;audio di anteprima...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>Preparazione dell&apos;audio per il modello di separazione...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>Unione dei blocchi della voce...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>Unione dei blocchi strumentali...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>Separazione completata. Preparazione delle tracce di uscita...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>Codifica della traccia vocale...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>Codifica della traccia strumentale...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>Un programma usato dalla separazione è stato interrotto prima di finire. Riprova.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Il file di uscita sostituirebbe il file di origine.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>Impossibile creare una cartella temporanea per l&apos;elaborazione del modello.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>Il motore di separazione della voce di Orvelle è incompleto. Reinstalla Orvelle.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>Il nome di uscita non può contenere una cartella: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>Il file di uscita verrebbe scritto fuori dalla cartella di uscita: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>Il nome del file di uscita è troppo lungo: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>Il file di uscita esiste già: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>Il modello di separazione della voce non è riuscito.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>Il file di origine non contiene audio decodificabile.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>Impossibile pianificare la suddivisione dell&apos;audio in segmenti.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>Il modello di separazione non ha prodotto i segmenti audio previsti.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>Impossibile unire i segmenti vocali separati.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>Impossibile unire i segmenti strumentali separati.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>La traccia vocale codificata manca o è vuota.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>La traccia strumentale codificata manca o è vuota.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>La generazione precedente della forma d&apos;onda non è ancora terminata. Riprova.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>Impossibile avviare FFmpeg: %1</translation>
    </message>
</context>
</TS>
