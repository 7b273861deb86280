<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>Hay una tarea en curso y hay cambios sin guardar. ¿Detener la tarea y descartar los cambios?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Detener y descartar</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Tarea en curso</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>Hay una tarea en curso. ¿Detenerla?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>Detener tarea</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>¿Descartar los cambios sin guardar?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>Enlace no disponible</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>El enlace de página solicitado no está configurado.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>No se puede abrir el navegador</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>No se puede abrir el navegador predeterminado.

Visite este enlace manualmente:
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>No se puede crear la carpeta de salida: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>Analizando propiedades del audio...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Archivo de audio</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1 a %2 Hz admite entre %3 y %4 kbps. La calidad seleccionada se ha limitado a %5 kbps.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>El objetivo solicitado requiere %1 kbps, pero %2 admite entre %3 y %4 kbps. El tamaño mostrado es la estimación más cercana posible.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>Archivos de vídeo (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>No hay suficiente memoria para separar este archivo de audio. Cierre otras aplicaciones e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>El motor de separación de voces no pudo procesar este archivo de audio. Reinicie Orvelle o pruebe con otro archivo.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Archivos de audio (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>No se puede reemplazar %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>La carpeta de salida está en un disco en el que no se puede escribir.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>No se pudo abrir un archivo o una carpeta: permiso denegado.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>Ya no existe un archivo o una carpeta que necesita el trabajo.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>El archivo de origen está dañado o no contiene audio legible.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>Hay demasiados archivos abiertos a la vez.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>No se codificó nada: no hay audio que escribir.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg no pudo terminar el trabajo.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>Otro archivo tomó el nombre %1 mientras se realizaba el trabajo.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>El disco informó de un error al leer o escribir el archivo.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>No se pudo escribir el archivo de salida por completo.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>El archivo está incompleto o dañado.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>El archivo ya no existe.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>No se puede leer el archivo: permiso denegado.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>El archivo no es un archivo de audio o está dañado.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>No se pudo leer el archivo como audio.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>El archivo no contiene ninguna pista de audio.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>No se pudo iniciar FFprobe, que lee los archivos de audio.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>No se pudo modificar un archivo o una carpeta: operación no permitida.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>No se puede escribir en la carpeta de salida %1: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter se detuvo por una señal (%1).</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>No se pudo guardar el archivo terminado como %1: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>El sistema de archivos de la carpeta de salida no admite el nombre %1.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Haga clic o arrastre para cambiar de posición</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>Quitar archivo</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>El tamaño objetivo es mayor que el archivo original</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>Compresor de audio</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>Reduzca el tamaño de sus archivos de audio por lotes manteniendo una buena calidad.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 archivos</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Arrastre y suelte archivos de audio aquí</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Ahorro</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>Ajustes de compresión</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Modo de compresión</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>Por calidad</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>Calidad objetivo</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>Tamaño objetivo</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>Calidad objetivo</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Menor tamaño</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Mejor calidad</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>Tamaño de archivo objetivo</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / archivo</translation>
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
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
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
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>Conservar archivos originales</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>Conservar metadatos</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Sobrescribir archivos existentes</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Comprimir todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (limitado)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>El formato de salida y la frecuencia de muestreo seleccionados admiten como máximo %1 kbps.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> archivo</translation>
    </message>
    <message>
        <source> files</source>
        <translation> archivos</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Añadir archivos de audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Añadir carpeta de audio</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Carpeta de salida no válida</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>Comprimir %1 archivos</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>No se pudieron eliminar %1 archivo(s) original(es)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>Error en %1 archivo(s)</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>Se han conservado los archivos originales</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>La compresión se realizó correctamente, pero no se pudieron eliminar estos archivos originales:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>Algunos archivos no se pudieron comprimir</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>El archivo de salida reemplazaría al archivo de origen.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>Se conservaron %1 archivo(s) original(es): la salida es más corta que el origen</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>La salida es más corta que el origen, así que parte del origen no se pudo leer. Se conservaron estos archivos originales:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>No se pudo leer parte de la fuente</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>Protegido con DRM</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>Este archivo de audio protegido no se puede convertir.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Convertidor de audio</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Convierta archivos de audio entre los formatos más populares rápidamente.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Arrastre y suelte archivos de audio aquí</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ajustes de salida</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual que el origen</translation>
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
        <translation>Equilibrada (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>Compacta (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Cargando archivos</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>Cargando archivos de audio</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>Cargando archivos: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>Cargando archivos: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>Error de conversión: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Total: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>Hay una conversión en curso. Espere a que termine el lote actual antes de añadir más archivos.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>Añadir archivos de audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Añadir carpeta de audio</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>Convertir %1 archivos de audio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: falta la ruta de salida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>El archivo de salida reemplazaría al archivo de origen.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>Error en %1 archivo(s)</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>No se admite el audio protegido</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>No se pueden convertir %1 archivo(s) protegido(s) con DRM. Utilice archivos de audio sin protección obtenidos de una fuente autorizada.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>Quitar archivos protegidos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Editor de audio</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Ningún archivo cargado</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>Quitar la tarea de audio actual</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>Eliminar la tarea de audio actual</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Arrastre y suelte un archivo de audio aquí</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>Aumentar amplitud</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>Reducir amplitud</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar ventana</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>Sel.:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>Selección &amp; segmentos</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SELECCIÓN</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>AJUSTES DE LA SELECCIÓN</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>Arrastre para escuchar el nivel; haga clic en Aplicar para cambiar la selección</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>Aplicar fundidos</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>SEGMENTOS · ARRASTRE PARA REORDENAR</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Subir segmento</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Bajar segmento</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exportar audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>Audio editado</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>Silencio %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>Segmento %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Insertar silencio</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>Error en la vista previa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Exportar audio</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Ajustes de exportación</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>Elija qué desea exportar y configure el archivo de salida.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>Línea de tiempo editada completa</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Selección actual</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>Cada segmento (archivos separados)</translation>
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
        <translation>Equilibrada (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>Intervalo de exportación</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>Cada segmento se exportará como un archivo numerado independiente.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>Solo se exportará la selección actual de la forma de onda.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>Toda la línea de tiempo editada se exportará como un solo archivo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>Seleccione un intervalo en la forma de onda antes de exportar la selección actual.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>Elija una carpeta de salida.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Abrir audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>No se puede abrir el audio</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>No se puede crear una carpeta temporal para la vista previa.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Carpeta de salida no válida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>El archivo de salida reemplazaría al archivo de origen.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>Exportar audio editado</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Exportar audio</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>Ya hay una exportación en curso. Espere a que termine o cancélela antes de iniciar otra.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>No hay audio que exportar en el intervalo elegido.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Este archivo no contiene audio: su pista de audio está vacía.</translation>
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
        <translation>Vista previa de la forma de onda</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Haga clic o arrastre para cambiar de posición</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>Mejora de voz con IA</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>Reduzca el ruido de fondo y mejore la claridad de grabaciones de voz, entrevistas y pódcasts.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>Arrastre y suelte grabaciones de voz aquí</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>Mejorar todo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>Vista previa del archivo seleccionado · Audio original</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Reproducir audio original</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>Voz mejorada</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>Reproducir voz mejorada</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>Ajustes de mejora</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modo de mejora</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>Reduce el ruido conservando los detalles naturales de la voz.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>Supresión más agresiva para grabaciones con mucho ruido.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>Normalizar el volumen de la voz</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>Mantiene constante el volumen percibido de la voz tras la reducción de ruido. Esta opción se bloquea mientras se realiza la mejora.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual que el origen</translation>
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
        <translation>Equilibrada (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>Analizando audio...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>Mejorar todo (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>Mejorar selección (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>Este archivo no se pudo abrir como audio.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>Abrir grabaciones de voz</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>Añadir una carpeta de grabaciones de voz</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Carpeta de salida no válida</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>Mejorar %1 archivo(s) de voz</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>La información del audio no está disponible.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>Preparando audio</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>Cancelado por el usuario</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>Lote cancelado</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>Lote completado correctamente</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>Completado; error en %1 archivo(s)</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>El archivo de salida reemplazaría al archivo de origen.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>Preparación del audio</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>Eliminación del ruido de fondo</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>Codificación del audio mejorado</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>Mejora de audio</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>No se puede crear el espacio de trabajo temporal para la mejora.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>Falta el entorno de ejecución de DeepFilterNet. Reinstale Orvelle con tools/deep-filter incluido.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>Se necesita FFmpeg para preparar y exportar el audio mejorado.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>Preparando una copia de trabajo a 48 kHz...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>Cargando DeepFilterNet y mejorando la voz...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>Codificando audio mejorado...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Preparando audio...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>Mejorando la voz localmente con DeepFilterNet...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>Reducción de ruido completada.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet finalizó sin crear el audio mejorado.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>Mejorado correctamente</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>La herramienta de procesamiento se cerró inesperadamente.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Error en la etapa «%1»: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>No se indicó ningún archivo de salida.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>El archivo de origen no contiene audio que mejorar.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>El archivo de salida está vacío, no se codificó nada.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>Extractor de audio</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Extraiga audio de alta calidad de archivos de vídeo.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>Arrastre y suelte un archivo de vídeo aquí</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  Añadir archivo</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>Analizando vídeo...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>Los vídeos grandes pueden tardar un poco. Puede seguir usando la aplicación.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Archivo completo</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar ventana</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Restablecer intervalo</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Ajustes de exportación</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual que el origen</translation>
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
        <translation>Equilibrada (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Avanzado </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>Pista %1 (%2, %3 can.)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Generando vista previa y forma de onda...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pausar vídeo</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>Este archivo MP4 está incompleto o dañado. Falta su índice multimedia.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>Este vídeo no contiene ninguna pista de audio compatible.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>No se pudo analizar el vídeo seleccionado.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>No se puede abrir el vídeo</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>El archivo de vídeo seleccionado ya no existe.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>Archivo de vídeo vacío</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>Este archivo está vacío (0 bytes) y no contiene datos de vídeo ni de audio. Seleccione un archivo de vídeo completo.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>Generando forma de onda del audio...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>Generando vista previa del vídeo...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Generando vista previa y forma de onda...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Carpeta de salida no válida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>El archivo de salida reemplazaría al archivo de origen.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>Error en la extracción</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>No se puede iniciar FFmpeg: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg finalizó con el código %1.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>El archivo de salida está vacío, no se codificó nada.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg se detuvo por una señal (%1).</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>No se encontró ningún flujo de audio compatible.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>No se puede iniciar FFprobe: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Editor de audio</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Convertidor de audio</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>Unir audio</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>Mejora de voz con IA</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>Extractor de audio</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Compresor de audio</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Recortador de audio</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>Extractor de voces</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>Su caja de herramientas&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;de audio todo en uno&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>Herramientas potentes para convertir, editar, mejorar
y transformar su audio con facilidad.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>Edite audio con cortes, divisiones, fundidos y ajustes de volumen.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Convierta archivos de audio entre los formatos más populares rápidamente.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>Combine varias pistas de audio en un solo archivo.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>Elimine el ruido y mejore la claridad de la voz de forma local.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Extraiga audio de alta calidad de archivos de vídeo.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>Reduzca el tamaño de los archivos manteniendo una buena calidad de sonido.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>Recorte el audio exactamente a la sección que necesite.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>Separe fácilmente las voces de la música.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>Se ha cambiado el idioma.
La aplicación se reiniciará ahora.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>Error al reiniciar</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>No se puede reiniciar Orvelle. Cierre y vuelva a abrir la aplicación manualmente.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Acerca de Orvelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle es un conjunto de herramientas de audio todo en uno, rápido y sencillo. Convierta, una, extraiga, comprima, recorte, edite, separe y mejore audio, todo procesado localmente en su dispositivo, sin necesidad de subir nada a la nube.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>Hay una tarea en curso y el Editor de audio tiene cambios sin guardar. ¿Detener la tarea, descartar los cambios y salir?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>Hay una tarea en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>¿Descartar los cambios sin guardar?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Detener y salir</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Salir de Orvelle</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>Solo se pueden reproducir archivos normales: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>El archivo no se abrió a tiempo: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>El archivo ya no existe: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>Se denegó el permiso para leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>Otro programa está usando el archivo: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer no se inició a tiempo.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>No se pudo iniciar GStreamer.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>No se pudo iniciar GStreamer (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>La reproducción no está disponible: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Añadir archivos de audio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Añadir carpeta de audio</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>Archivo de audio no compatible</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Carpeta de salida no válida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>El archivo de salida reemplazaría al archivo de origen.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>Error al unir</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>Esto es una carpeta. &quot;Add Folder&quot; añade los archivos de audio que contiene.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Esto no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Este archivo no se añadió:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Estos archivos no se añadieron:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>Archivos de audio no compatibles</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>Introduzca un nombre de archivo.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>El nombre de archivo no puede ser el de una carpeta: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>No se generó ningún archivo de salida.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>El archivo de salida está vacío.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>El archivo de salida no contiene audio legible.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>El nombre del archivo no debe contener caracteres de control, como saltos de línea o tabulaciones.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%1 s de %2 s: la fuente solo se pudo leer en parte</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>No se pudo leer parte de la fuente</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>No se puede conservar el archivo anterior %1 mientras se reemplaza.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>El nombre del archivo contiene un carácter dañado que no se puede escribir en el disco.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>El nombre del archivo es demasiado largo: el nombre del archivo de salida ocuparía %1 bytes y la carpeta de salida admite como máximo %2.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>La carpeta de salida %1 no permite eliminar archivos: la tarea no podría limpiar lo que deja.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>No queda ningún nombre libre para %1 en %2.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>El nombre del archivo es demasiado largo: el nombre del archivo de salida ocuparía %1 caracteres y la carpeta de salida admite como máximo %2.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>Configure los valores predeterminados de Orvelle.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>Abrir la carpeta de salida al finalizar</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Sobrescribir archivos existentes</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>Carpeta de salida predeterminada</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Al finalizar</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Archivos existentes</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>Máximo de tareas en paralelo</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>Elija una carpeta de salida predeterminada.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Carpeta de salida no válida</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Acerca de Orvelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>Recortador de audio</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>Recorte archivos de audio exactamente a la sección que necesite.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Arrastre y suelte un archivo de audio aquí</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>Vista previa de la salida &amp; recorte</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Restablecer intervalo</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>Ajustes de recorte</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual que el origen</translation>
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
        <translation>Equilibrada (128 kbps)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Trimmed Audio</source>
        <translation>Audio recortado</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Recortar audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>El archivo termina en %1: Inicio se ajustó a ese tiempo.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>El archivo termina en %1: Fin se ajustó a ese tiempo.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>Se desconoce la duración de este archivo, así que no se puede elegir un rango para recortar.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>Fin está antes de Inicio. Elija un fin posterior al inicio para recortar.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>Inicio y Fin son el mismo tiempo. Elija un fin posterior al inicio para recortar.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Abrir audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>No se puede abrir el audio</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Carpeta de salida no válida</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>Recortar audio</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>El archivo de salida reemplazaría al archivo de origen.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Error al recortar</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Este archivo no contiene audio: su pista de audio está vacía.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>No se puede iniciar %1</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>Extractor de voces</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>Separe las voces y la pista instrumental de cualquier canción o archivo de audio.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Añadir archivo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Arrastre y suelte un archivo de audio aquí</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio original</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Reproducir audio original</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>Pistas separadas</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Voces</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>Escuchar </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ajustes de salida</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>Solo voces</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>Solo instrumental</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>Voces + instrumental</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual que el origen</translation>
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
        <translation>Equilibrada (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>Separar voces</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>Extrayendo pistas</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>Extrayendo voces y pista instrumental</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Preparando audio...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>Audio separado</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Generando</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>No creado</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>Las voces no se exportaron</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>Escuchar voces</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>El instrumental no se exportó</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>Escuchar instrumental</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>Abrir audio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>No se puede abrir el audio</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>No se puede crear la carpeta de caché de la vista previa.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Carpeta de salida no válida</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>Separar voces</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>Iniciando el proceso...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>Error en la separación de voces</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>Se canceló la generación de la vista previa.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>Preparando fragmento de audio %1 de %2...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>Separando fragmento de audio %1 de %2...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>Fragmento de audio %1 de %2 terminado</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>Preparando audio de vista previa...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>Preparando audio para el modelo de separación...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>Uniendo fragmentos de voz...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>Uniendo fragmentos instrumentales...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>Separación del modelo completada. Preparando pistas de salida...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>Codificando pista de voz...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>Codificando pista instrumental...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>Un programa que usa la separación se detuvo antes de terminar. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>El archivo de salida reemplazaría al archivo de origen.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>No se puede crear una carpeta temporal para el procesamiento del modelo.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>El motor de separación de voces de Orvelle está incompleto. Vuelva a instalar Orvelle.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>El nombre de salida no puede contener una carpeta: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>El archivo de salida se escribiría fuera de la carpeta de salida: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>El nombre del archivo de salida es demasiado largo: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>El archivo de salida ya existe: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>El modelo de separación de voces ha fallado.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>El archivo de origen no contiene audio que se pueda decodificar.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>No se puede planificar la división del audio en fragmentos.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>El modelo de separación no produjo los fragmentos de audio esperados.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>No se pueden unir los fragmentos de voz separados.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>No se pueden unir los fragmentos instrumentales separados.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>La pista de voz codificada falta o está vacía.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>La pista instrumental codificada falta o está vacía.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>No se puede iniciar %1: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>La generación anterior de la forma de onda aún está finalizando. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>No se puede iniciar FFmpeg: %1</translation>
    </message>
</context>
</TS>
