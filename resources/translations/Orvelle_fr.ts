<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>Une tâche est en cours et des modifications ne sont pas enregistrées. Arrêter la tâche et abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Arrêter et abandonner</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Tâche en cours</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>Une tâche est en cours. L&apos;arrêter ?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>Arrêter la tâche</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Abandonner les modifications non enregistrées ?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>Lien indisponible</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>Le lien de page demandé n’est pas configuré.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>Impossible d’ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>Impossible d’ouvrir le navigateur par défaut.

Veuillez ouvrir ce lien manuellement&#xa0;:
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Impossible de créer le dossier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>Analyse des propriétés audio...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1 à %2 Hz prend en charge de %3 à %4 kbps. La qualité sélectionnée a été limitée à %5 kbps.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>La cible demandée nécessite %1 kbps, mais %2 prend en charge de %3 à %4 kbps. La taille affichée est l’estimation la plus proche possible.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>Fichiers vidéo (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>Mémoire insuffisante pour séparer ce fichier audio. Fermez les autres applications et réessayez.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>Le moteur de séparation vocale n’a pas pu traiter ce fichier audio. Veuillez redémarrer Orvelle ou essayer un autre fichier.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Fichiers audio (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>Impossible de remplacer %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>Le dossier de sortie se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>Impossible d’ouvrir un fichier ou un dossier : autorisation refusée.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Le nom du fichier est trop long.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>Un fichier ou un dossier nécessaire à la tâche n’existe plus.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>Le fichier source est endommagé ou ne contient aucun audio lisible.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>Trop de fichiers sont ouverts en même temps.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>La mémoire est insuffisante.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>Rien n’a été encodé : il n’y a aucun audio à écrire.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg n’a pas pu terminer la tâche.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>Un autre fichier a pris le nom %1 pendant le traitement.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>Le disque a signalé une erreur pendant la lecture ou l&apos;écriture du fichier.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>Le fichier de sortie n&apos;a pas pu être écrit entièrement.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>Le fichier est incomplet ou endommagé.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n’existe plus.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Impossible de lire le fichier : autorisation refusée.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>Le fichier n’est pas un fichier audio, ou il est endommagé.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>Le fichier n’a pas pu être lu comme de l’audio.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>Le fichier ne contient aucune piste audio.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>Impossible de démarrer FFprobe, qui lit les fichiers audio.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>Impossible de modifier un fichier ou un dossier : opération non permise.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>Impossible d’écrire dans le dossier de sortie %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter a été arrêté par un signal (%1).</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>Le fichier terminé n’a pas pu être enregistré sous %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>Le système de fichiers du dossier de sortie n’accepte pas le nom %1.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Cliquez ou faites glisser pour changer de position</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>La taille cible est supérieure à celle du fichier d’origine</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>Compresseur audio</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>Réduisez la taille de vos fichiers audio par lots tout en conservant une bonne qualité.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 fichier</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Glissez-déposez des fichiers audio ici</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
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
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Mode de compression</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>Par qualité</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>Qualité cible</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Par taille</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>Taille cible</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>Qualité cible</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Taille minimale</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Qualité maximale</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>Taille de fichier cible</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> Mo / fichier</translation>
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
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>Conserver les fichiers d’origine</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>Conserver les métadonnées</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Écraser les fichiers existants</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Tout compresser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (limité)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>Le format de sortie et la fréquence d’échantillonnage sélectionnés prennent en charge au maximum %1 kbps.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> fichier</translation>
    </message>
    <message>
        <source> files</source>
        <translation> fichiers</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Ajouter des fichiers audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Ajouter un dossier audio</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Dossier de sortie non valide</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>Compresser %1 fichiers</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>Impossible de supprimer %1 fichier(s) d’origine</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>Échec pour %1 fichier(s)</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>Les fichiers d’origine ont été conservés</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>La compression a réussi, mais les fichiers d’origine suivants n’ont pas pu être supprimés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>Certains fichiers n’ont pas pu être compressés</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Le fichier de sortie remplacerait le fichier source.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>%1 fichier(s) d’origine conservé(s)&#xa0;: la sortie est plus courte que la source</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>La sortie est plus courte que la source&#xa0;: une partie de la source n’a pas pu être lue. Les fichiers d’origine suivants ont été conservés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Une partie de la source n&apos;a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>Analyse...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>Protégé par DRM</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>Ce fichier audio protégé ne peut pas être converti.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Convertisseur audio</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Convertissez rapidement vos fichiers audio dans les formats les plus courants.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Glissez-déposez des fichiers audio ici</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Élevée (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Élevée (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Équilibrée (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>Compacte (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Chargement des fichiers</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>Chargement des fichiers audio</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>Chargement des fichiers&#xa0;: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>Chargement des fichiers&#xa0;: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>Erreur de conversion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Total&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>Une conversion est en cours. Veuillez attendre la fin du lot actuel avant d’ajouter d’autres fichiers.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>Ajouter des fichiers audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Ajouter un dossier audio</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>Convertir %1 fichiers audio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1&#xa0;: chemin de sortie manquant</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Le fichier de sortie remplacerait le fichier source.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>Échec pour %1 fichier(s)</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>Les fichiers audio protégés ne sont pas pris en charge</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>Impossible de convertir %1 fichier(s) protégé(s) par DRM. Veuillez utiliser des fichiers audio non protégés provenant d’une source autorisée.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>Retirer les fichiers protégés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Éditeur audio</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Aucun fichier chargé</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>Retirer la tâche audio en cours</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>Supprimer la tâche audio en cours</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fondu entrant</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fondu sortant</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Glissez-déposez un fichier audio ici</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>Augmenter l’amplitude</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>Diminuer l’amplitude</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Agrandir la fenêtre</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>Sél.&#xa0;:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>Sélection &amp; segments</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SÉLECTION</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>RÉGLAGES DE LA SÉLECTION</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>Faites glisser pour écouter le niveau&#xa0;; cliquez sur Appliquer pour modifier la sélection</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>Appliquer les fondus</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>SEGMENTS · GLISSER POUR RÉORGANISER</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Monter le segment</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Descendre le segment</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exporter l’audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>Audio modifié</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>Silence %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>Segment %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Insérer un silence</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>Échec de l’aperçu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Exporter l’audio</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Paramètres d’export</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>Choisissez ce que vous voulez exporter et configurez le fichier de sortie.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>Chronologie modifiée complète</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Sélection actuelle</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>Chaque segment (fichiers séparés)</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Élevée (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Élevée (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Équilibrée (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>Plage à exporter</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>Chaque segment sera exporté dans un fichier numéroté distinct.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>Seule la sélection actuelle de la forme d’onde sera exportée.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>Toute la chronologie modifiée sera exportée dans un seul fichier.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>Sélectionnez une plage dans la forme d’onde avant d’exporter la sélection actuelle.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>Choisissez un dossier de sortie.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Impossible d’ouvrir le fichier audio</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>Impossible de créer un dossier temporaire pour l’aperçu.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Dossier de sortie non valide</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Le fichier de sortie remplacerait le fichier source.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>Exporter l’audio modifié</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l’export</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Exporter l’audio</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>Un export est déjà en cours. Attendez qu’il se termine ou annulez-le avant d’en lancer un autre.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>Il n’y a aucun audio à exporter dans la plage choisie.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Ce fichier ne contient pas d&apos;audio : sa piste audio est vide.</translation>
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
        <translation>Aperçu de la forme d’onde</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Cliquez ou faites glisser pour changer de position</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>Optimiseur vocal IA</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>Réduisez le bruit de fond et améliorez la clarté de vos enregistrements vocaux, interviews et podcasts.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>Glissez-déposez des enregistrements vocaux ici</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>Tout optimiser</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>Aperçu du fichier sélectionné · Audio d’origine</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Lire l’audio d’origine</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>Voix optimisée</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>Lire la voix optimisée</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>Paramètres d’optimisation</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Mode d’optimisation</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>Réduit le bruit tout en préservant le naturel de la voix.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>Suppression plus poussée pour les enregistrements très bruités.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>Normaliser le volume de la voix</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>Maintient un volume perçu constant pour la voix après la réduction du bruit. Cette option est verrouillée pendant l’optimisation.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Élevée (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Élevée (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Équilibrée (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>Analyse de l’audio...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>Tout optimiser (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>Optimiser la sélection (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>Ce fichier n’a pas pu être ouvert comme audio.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>Ouvrir des enregistrements vocaux</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>Ajouter un dossier d’enregistrements vocaux</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Dossier de sortie non valide</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>Optimiser %1 fichier(s) vocal(aux)</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>Les informations audio ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>Préparation de l’audio</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>Annulé par l’utilisateur</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>Lot annulé</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>Lot terminé avec succès</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>Terminé, échec pour %1 fichier(s)</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Le fichier de sortie remplacerait le fichier source.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>Préparation de l’audio</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>Suppression du bruit de fond</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>Encodage de l’audio optimisé</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>Optimisation audio</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>Impossible de créer l’espace de travail temporaire pour l’optimisation.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>Le moteur DeepFilterNet est absent. Réinstallez Orvelle avec tools/deep-filter inclus.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>FFmpeg est nécessaire pour préparer et exporter l’audio optimisé.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>Préparation d’une copie de travail à 48 kHz...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>Chargement de DeepFilterNet et optimisation de la voix...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>Encodage de l’audio optimisé...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Préparation de l’audio...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>Optimisation locale de la voix avec DeepFilterNet...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>Réduction du bruit terminée.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet s’est terminé sans créer d’audio optimisé.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>Optimisation réussie</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>L’outil de traitement s’est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Échec de l’étape «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Aucun fichier de sortie n’a été indiqué.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>Le fichier source ne contient aucun audio à améliorer.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Le fichier de sortie est vide, rien n’a été encodé.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>Extracteur audio</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Extrayez l’audio de vos fichiers vidéo en haute qualité.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>Glissez-déposez un fichier vidéo ici</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  Ajouter un fichier</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>Analyse de la vidéo...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>Les vidéos volumineuses peuvent prendre un moment. Vous pouvez continuer à utiliser l’application.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Fichier entier</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Plage personnalisée</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Agrandir la fenêtre</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Réinitialiser la plage</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Paramètres d’export</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Élevée (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Élevée (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Équilibrée (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Avancé </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(facultatif)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extraire l’audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>Piste %1 (%2, %3 can.)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Génération de l’aperçu et de la forme d’onde...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Mettre la vidéo en pause</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>Ce fichier MP4 est incomplet ou endommagé. Son index multimédia est manquant.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>Cette vidéo ne contient aucune piste audio prise en charge.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>La vidéo sélectionnée n’a pas pu être analysée.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>Impossible d’ouvrir la vidéo</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>Le fichier vidéo sélectionné n’existe plus.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>Fichier vidéo vide</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>Ce fichier est vide (0 octet) et ne contient aucune donnée vidéo ou audio. Veuillez sélectionner un fichier vidéo complet.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>Génération de la forme d’onde audio...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>Génération de l’aperçu vidéo...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Génération de l’aperçu et de la forme d’onde...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Dossier de sortie non valide</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Le fichier de sortie remplacerait le fichier source.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Extraire l’audio</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>Échec de l’extraction</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>Impossible de démarrer FFmpeg&#xa0;: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg s’est arrêté avec le code %1.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Le fichier de sortie est vide, rien n’a été encodé.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg a été arrêté par un signal (%1).</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>Aucun flux audio pris en charge n’a été trouvé.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>Impossible de démarrer FFprobe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Éditeur audio</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Convertisseur audio</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>Fusion audio</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>Optimiseur vocal IA</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>Extracteur audio</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Compresseur audio</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Découpeur audio</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>Extracteur de voix</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>Votre boîte à outils&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;audio tout-en-un&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>Des outils puissants pour convertir, modifier, améliorer
et transformer vos fichiers audio en toute simplicité.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>Modifiez vos fichiers audio&#xa0;: coupe, division, fondus et réglage du volume.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Convertissez rapidement vos fichiers audio dans les formats les plus courants.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>Combinez plusieurs pistes audio en un seul fichier.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>Supprimez le bruit et améliorez la clarté de la voix, en local.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Extrayez l’audio de vos fichiers vidéo en haute qualité.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>Réduisez la taille des fichiers tout en conservant une bonne qualité sonore.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>Découpez précisément le passage audio dont vous avez besoin.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>Séparez facilement la voix de la musique.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>La langue a été modifiée.
L’application va maintenant redémarrer.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>Échec du redémarrage</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>Impossible de redémarrer Orvelle. Veuillez fermer puis rouvrir l’application manuellement.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>À propos d’Orvelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle est une boîte à outils audio tout-en-un, rapide et épurée. Convertissez, fusionnez, extrayez, compressez, découpez, modifiez, séparez et améliorez vos fichiers audio – le tout traité localement sur votre appareil, sans aucun envoi vers le cloud.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>Une tâche est en cours et l&apos;Éditeur audio contient des modifications non enregistrées. Arrêter la tâche, abandonner les modifications et quitter ?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>Une tâche est en cours. L&apos;arrêter et quitter ?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Abandonner les modifications non enregistrées ?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Arrêter et quitter</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Quitter Orvelle</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>Seuls les fichiers ordinaires peuvent être lus : %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>Le fichier ne s’est pas ouvert à temps : %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>Le fichier n’existe plus : %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>L’autorisation de lire le fichier a été refusée : %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>Le fichier est utilisé par un autre programme : %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Le fichier n’a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer n’a pas démarré à temps.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>Impossible de démarrer GStreamer.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>Impossible de démarrer GStreamer (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>La lecture n’est pas disponible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Ajouter des fichiers audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Ajouter un dossier audio</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>Fichier audio non pris en charge</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Dossier de sortie non valide</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Le fichier de sortie remplacerait le fichier source.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>Échec de la fusion</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>Ceci est un dossier. &quot;Add Folder&quot; ajoute les fichiers audio qu’il contient.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Ceci n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Ce fichier n’a pas été ajouté :</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Ces fichiers n’ont pas été ajoutés :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>Fichiers audio non pris en charge</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>Saisissez un nom de fichier.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>Le nom de fichier ne doit pas désigner un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>Aucun fichier de sortie n’a été créé.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>Le fichier de sortie est vide.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>Le fichier de sortie ne contient aucun audio lisible.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>Le nom de fichier ne doit pas contenir de caractères de contrôle comme des sauts de ligne ou des tabulations.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%1 s sur %2 s : la source n&apos;a pu être lue qu&apos;en partie</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Une partie de la source n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>Impossible de conserver l’ancien fichier %1 pendant son remplacement.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>Le nom du fichier contient un caractère endommagé qui ne peut pas être écrit sur le disque.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>Le nom du fichier est trop long : le nom du fichier de sortie occuperait %1 octets, et le dossier de sortie en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>Le dossier de sortie %1 n’autorise pas la suppression de fichiers&#xa0;: la tâche ne pourrait pas nettoyer derrière elle.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>Il ne reste aucun nom libre pour %1 dans %2.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>Le nom du fichier est trop long : le nom du fichier de sortie occuperait %1 caractères, et le dossier de sortie en accepte au plus %2.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>Configurez les paramètres par défaut d’Orvelle.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>Ouvrir le dossier de sortie une fois le traitement terminé</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Écraser les fichiers existants</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>Dossier de sortie par défaut</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Fin du traitement</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Fichiers existants</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>Nombre maximal de tâches parallèles</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>Choisissez un dossier de sortie par défaut.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Dossier de sortie non valide</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>À propos d’Orvelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>Découpeur audio</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>Découpez vos fichiers audio pour ne garder que le passage dont vous avez besoin.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Glissez-déposez un fichier audio ici</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>Aperçu de la sortie &amp; découpe</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Réinitialiser la plage</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>Paramètres de découpe</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Élevée (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Élevée (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Équilibrée (128 kbps)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Trimmed Audio</source>
        <translation>Audio découpé</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Découper l’audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>Le fichier se termine à %1 : Début a été placé à ce temps.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>Le fichier se termine à %1 : Fin a été placée à ce temps.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>La durée de ce fichier est inconnue : aucune plage ne peut être choisie pour le découpage.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>Fin est avant Début. Choisissez une fin après le début pour découper.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>Début et Fin sont au même temps. Choisissez une fin après le début pour découper.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Impossible d’ouvrir le fichier audio</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Dossier de sortie non valide</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>Découper l’audio</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Le fichier de sortie remplacerait le fichier source.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Échec de la découpe</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Ce fichier ne contient pas d&apos;audio : sa piste audio est vide.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>Impossible de démarrer %1</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>Extracteur de voix</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>Séparez la voix et la piste instrumentale de n’importe quel morceau ou fichier audio.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Ajouter un fichier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Glissez-déposez un fichier audio ici</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio d’origine</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Lire l’audio d’origine</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>Pistes séparées</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>Aperçu&#xa0;: </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>Voix uniquement</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>Instrumental uniquement</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>Voix + instrumental</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Élevée (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Élevée (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Équilibrée (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>Nom des fichiers</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>Séparer la voix</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>Extraction des pistes</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>Extraction de la voix et de la piste instrumentale</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Préparation de l’audio...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>Audio séparé</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Génération</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>Non créé</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>La voix n’a pas été exportée</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>Écouter la voix</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>L’instrumental n’a pas été exporté</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>Écouter l’instrumental</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Impossible d’ouvrir le fichier audio</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>Impossible de créer le dossier de cache de l’aperçu.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Dossier de sortie non valide</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>Séparer la voix</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>Démarrage du traitement...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>Échec de la séparation vocale</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>La génération de l’aperçu a été annulée.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>Préparation du bloc audio %1 sur %2...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>Séparation du bloc audio %1 sur %2...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>Bloc audio %1 sur %2 terminé</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>Préparation de l’audio d’aperçu...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>Préparation de l’audio pour le modèle de séparation...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>Assemblage des blocs vocaux...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>Assemblage des blocs instrumentaux...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>Séparation par le modèle terminée. Préparation des pistes de sortie...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>Encodage de la piste vocale...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>Encodage de la piste instrumentale...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>Un programme utilisé par la séparation a été arrêté avant d&apos;avoir terminé. Réessayez.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Le fichier de sortie remplacerait le fichier source.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>Impossible de créer un dossier temporaire pour le traitement du modèle.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>Le moteur de séparation vocale d’Orvelle est incomplet. Veuillez réinstaller Orvelle.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>Le nom de sortie ne doit pas contenir de dossier : %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>Le fichier de sortie serait écrit hors du dossier de sortie : %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>Le nom du fichier de sortie est trop long : %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>Le fichier de sortie existe déjà : %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>Le modèle de séparation vocale a échoué.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>Le fichier source ne contient aucun audio décodable.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>Impossible de planifier le découpage de l’audio.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>Le modèle de séparation n’a pas produit les segments audio attendus.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>Impossible d’assembler les segments vocaux séparés.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>Impossible d’assembler les segments instrumentaux séparés.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>La piste vocale encodée est absente ou vide.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>La piste instrumentale encodée est absente ou vide.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>Impossible de démarrer %1 : %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>La génération précédente de la forme d’onde n’est pas encore terminée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>Impossible de démarrer FFmpeg&#xa0;: %1</translation>
    </message>
</context>
</TS>
