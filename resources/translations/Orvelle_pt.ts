<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não guardadas</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>Há uma tarefa em curso e existem alterações não guardadas. Parar a tarefa e descartar as alterações?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Parar e descartar</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>Tarefa em curso</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>Há uma tarefa em curso. Pará-la?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>Parar tarefa</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Descartar as alterações não guardadas?</translation>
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
        <translation>Link indisponível</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>O link da página solicitada não está configurado.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>Não foi possível abrir o navegador</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>Não foi possível abrir o navegador padrão.

Visite manualmente este link:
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
        <translation>Fechar</translation>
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
        <translation>Não foi possível criar a pasta de destino: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>Análise das propriedades do áudio...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Ficheiro de áudio</translation>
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
        <translation>%1 canais</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1 a %2 Hz suporta %3-%4 kbps. A qualidade selecionada foi limitada a %5 kbps.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>O tamanho pretendido exige %1 kbps, mas %2 suporta %3-%4 kbps. O tamanho apresentado é a estimativa mais próxima possível.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>Ficheiros de vídeo (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>Memória insuficiente para separar este ficheiro de áudio. Feche outros programas e tente novamente.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>O motor de separação de voz não conseguiu processar este ficheiro de áudio. Reinicie o Orvelle ou experimente outro ficheiro.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Ficheiros de áudio (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>Não foi possível substituir %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>A pasta de destino está num disco onde não é possível gravar.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>Não foi possível abrir um ficheiro ou uma pasta: permissão negada.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>O nome do ficheiro é demasiado longo.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>Um ficheiro ou uma pasta de que a tarefa precisa já não existe.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>O ficheiro de origem está danificado ou não contém áudio legível.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>Há demasiados ficheiros abertos ao mesmo tempo.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Não há memória suficiente.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>Nada foi codificado: não há áudio para gravar.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>O FFmpeg não conseguiu concluir a tarefa.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>Outro arquivo assumiu o nome %1 enquanto o trabalho era executado.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>O disco relatou um erro ao ler ou gravar o arquivo.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>Não foi possível gravar o arquivo de saída por completo.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>O ficheiro está incompleto ou danificado.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>O ficheiro já não existe.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Não é possível ler o ficheiro: permissão negada.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>O ficheiro não é um ficheiro de áudio ou está danificado.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>Não foi possível ler o ficheiro como áudio.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>O ficheiro não contém nenhuma faixa de áudio.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>Não foi possível iniciar o FFprobe, que lê os ficheiros de áudio.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>Não foi possível alterar um ficheiro ou uma pasta: operação não permitida.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>Não é possível escrever na pasta de destino %1: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>O deep-filter foi interrompido por um sinal (%1).</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>Não foi possível guardar o ficheiro concluído como %1: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>O sistema de ficheiros da pasta de destino não permite o nome %1.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Clique ou arraste para mudar de posição</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>Remover ficheiro</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>ÁUDIO</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>O tamanho pretendido é maior do que o ficheiro original</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>Compressor de áudio</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>Reduza o tamanho de vários ficheiros de áudio de uma só vez, mantendo uma boa qualidade.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 ficheiros</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Arraste ficheiros de áudio para aqui</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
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
        <translation>Redução</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>Opções de compressão</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Modo de compressão</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>Definir qualidade</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>Definir tamanho</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>Qualidade pretendida</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Mais pequeno</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Qualidade máx.</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>Tamanho pretendido do ficheiro</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / ficheiro</translation>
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
        <translation>Igual à origem</translation>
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
        <translation>Amostragem</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>Manter os ficheiros originais</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>Manter metadados / etiquetas</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Substituir ficheiros existentes</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Comprimir tudo</translation>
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
        <translation>O formato de saída e a taxa de amostragem selecionados suportam no máximo %1 kbps.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> ficheiro</translation>
    </message>
    <message>
        <source> files</source>
        <translation> ficheiros</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Adicionar ficheiros de áudio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Adicionar pasta de áudio</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Pasta de destino inválida</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>Comprimir %1 ficheiros</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>Não foi possível remover %1 ficheiro(s) original(is)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>Falha em %1 ficheiro(s)</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>Os ficheiros originais foram mantidos</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>A compressão foi concluída, mas não foi possível remover estes ficheiros originais:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>Não foi possível comprimir alguns ficheiros</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>O ficheiro de saída substituiria o ficheiro de origem.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>%1 ficheiro(s) original(is) mantido(s): a saída é mais curta do que a origem</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>A saída é mais curta do que a origem, pelo que parte da origem não pôde ser lida. Estes ficheiros originais foram mantidos:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Não foi possível ler parte da origem</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>Em análise...</translation>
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
        <translation>%1ch</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Em conversão</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>Protegido por DRM</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>Este ficheiro de áudio protegido não pode ser convertido.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Conversor de áudio</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Converta rapidamente ficheiros de áudio entre os formatos mais populares.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar ficheiros</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Arraste ficheiros de áudio para aqui</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configurações de saída</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual à origem</translation>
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
        <translation>Reduzida (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Carregamento de ficheiros</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>Carregamento de ficheiros de áudio</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>Ficheiros carregados: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>Ficheiros carregados: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>Erro de conversão: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Total: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ficheiro</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ficheiros</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>A conversão está em curso. Aguarde até que o lote atual termine antes de adicionar mais ficheiros.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>Adicionar ficheiros de áudio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Adicionar pasta de áudio</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>Converter %1 ficheiros de áudio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: falta o caminho de saída</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>O ficheiro de saída substituiria o ficheiro de origem.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>Falha em %1 ficheiro(s)</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>O áudio protegido não é suportado</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>Não é possível converter %1 ficheiro(s) protegido(s) por DRM. Utilize ficheiros de áudio não protegidos obtidos de uma fonte autorizada.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>Remover ficheiros protegidos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Editor de áudio</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Sem ficheiro aberto</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não guardadas</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Substituir ficheiro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>Remover a tarefa de áudio atual</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>Eliminar a tarefa de áudio atual</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Aparar</translation>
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
        <translation>Arraste um ficheiro de áudio para aqui</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar ficheiro</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>Aumentar amplitude</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>Diminuir amplitude</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar janela</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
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
        <translation>Seleção &amp; segmentos</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SELEÇÃO</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>AJUSTES DA SELEÇÃO</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>Arraste para pré-visualizar o nível; clique em Aplicar para alterar a seleção</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>Aplicar fades</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>SEGMENTOS · ARRASTE PARA REORDENAR</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Mover segmento para cima</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Mover segmento para baixo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exportar áudio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>Áudio editado</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>Silêncio %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>Segmento %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Inserir silêncio</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>Falha na pré-visualização</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Exportar áudio</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Opções de exportação</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>Escolha o que exportar e configure o ficheiro de saída.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>Toda a linha temporal editada</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Seleção atual</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>Cada segmento (ficheiros separados)</translation>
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
        <translation>Intervalo a exportar</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>Cada segmento será exportado como um ficheiro numerado separado.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>Só será exportada a seleção atual da forma de onda.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>Toda a linha temporal editada será exportada num único ficheiro.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>Selecione um intervalo da forma de onda antes de exportar a seleção atual.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>Escolha uma pasta de destino.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Abrir áudio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Não foi possível abrir o áudio</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>Não foi possível criar uma pasta temporária para a pré-visualização.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Pasta de destino inválida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>O ficheiro de saída substituiria o ficheiro de origem.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>Exportar áudio editado</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Exportar áudio</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>Já está em curso uma exportação. Aguarde que termine ou cancele-a antes de iniciar outra.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>Não há áudio para exportar no intervalo escolhido.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome de ficheiro inválido</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Este ficheiro não contém áudio: a sua faixa de áudio está vazia.</translation>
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
        <translation>Pré-visualização da forma de onda</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Clique ou arraste para mudar de posição</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>Melhoria de voz IA</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>Reduza o ruído de fundo e melhore a clareza de gravações de voz, entrevistas e podcasts.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar ficheiros</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>Arraste gravações de voz para aqui</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>Melhorar tudo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>Pré-visualização do ficheiro selecionado · Áudio original</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Reproduzir o áudio original</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>Voz melhorada</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>Reproduzir a voz melhorada</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>Opções de melhoria</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modo de melhoria</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>Reduz o ruído preservando o detalhe natural da voz.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>Supressão mais agressiva para gravações com muito ruído.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>Normalizar o volume da voz</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>Mantém constante o volume percebido da voz após a redução de ruído. Esta opção fica temporariamente bloqueada enquanto a melhoria está em curso.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual à origem</translation>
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
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>Análise do áudio em curso...</translation>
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
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>Melhorar tudo (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>Melhorar selecionados (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>Não foi possível abrir este ficheiro como áudio.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>Abrir gravações de voz</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>Adicionar uma pasta de gravações de voz</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Pasta de destino inválida</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>Melhorar %1 ficheiro(s) de voz</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>As informações do áudio não estão disponíveis.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>Preparação do áudio</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>Cancelado pelo utilizador</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>Lote cancelado</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>Lote concluído com êxito</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>Concluído com falha em %1 ficheiro(s)</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>O ficheiro de saída substituiria o ficheiro de origem.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>Preparação do áudio</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>Remoção do ruído de fundo</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>Codificação do áudio melhorado</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>Melhoria de áudio</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>Não foi possível criar a área de trabalho temporária para a melhoria.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>Falta o runtime do DeepFilterNet. Reinstale o Orvelle com tools/deep-filter incluído.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>O FFmpeg é necessário para preparar e exportar o áudio melhorado.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>Preparação de uma cópia de trabalho a 48 kHz...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>Carregamento do DeepFilterNet e melhoria da voz...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>Codificação do áudio melhorado...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Preparação do áudio...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>Melhoria local da voz com o DeepFilterNet...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>Redução de ruído concluída.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>O DeepFilterNet terminou sem criar áudio melhorado.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>Melhorado com êxito</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>A ferramenta de processamento terminou inesperadamente.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falhou: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Não foi indicado nenhum ficheiro de saída.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>O ficheiro de origem não contém áudio para melhorar.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>O ficheiro de saída está vazio: não foi codificado nada.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>Extrator de áudio</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Extraia áudio de alta qualidade de ficheiros de vídeo.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>Arraste um ficheiro de vídeo para aqui</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar ficheiro</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  Adicionar ficheiro</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Substituir ficheiro</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>Análise do vídeo em curso...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>Os vídeos grandes podem demorar um pouco. Pode continuar a utilizar o programa.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Ficheiro inteiro</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar janela</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Redefinir intervalo</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Opções de exportação</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual à origem</translation>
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
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Avançado </translation>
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
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>Faixa %1 (%2, %3 ch)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Geração da pré-visualização e da forma de onda...</translation>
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
        <translation>Este ficheiro MP4 está incompleto ou danificado: falta o índice multimédia.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>Este vídeo não contém nenhuma faixa de áudio suportada.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>Não foi possível analisar o vídeo selecionado.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>Não foi possível abrir o vídeo</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>O ficheiro de vídeo selecionado já não existe.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>Ficheiro de vídeo vazio</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>Este ficheiro está vazio (0 bytes) e não contém dados de vídeo nem de áudio. Selecione um ficheiro de vídeo completo.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>Geração da forma de onda do áudio...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>Geração da pré-visualização do vídeo...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Geração da pré-visualização e da forma de onda...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Pasta de destino inválida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>O ficheiro de saída substituiria o ficheiro de origem.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>Falha na extração</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>Não foi possível iniciar o FFmpeg: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>O FFmpeg terminou com o código %1.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>O ficheiro de saída está vazio: não foi codificado nada.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>O FFmpeg foi interrompido por um sinal (%1).</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>Não foi encontrado nenhum fluxo de áudio suportado.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>Não foi possível iniciar o FFprobe: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Editor de áudio</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Conversor de áudio</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>Junção de áudio</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>Melhoria de voz IA</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>Extrator de áudio</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Compressor de áudio</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Cortador de áudio</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>Extrator de voz</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>A sua caixa de ferramentas&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;de áudio completa&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>Ferramentas poderosas para converter, editar, melhorar
e transformar o seu áudio com facilidade.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>Edite áudio com corte, divisão, fade e ajuste de volume.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Converta rapidamente ficheiros de áudio entre os formatos mais populares.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>Combine várias faixas de áudio num único ficheiro.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>Remova o ruído e melhore a clareza da voz, localmente.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Extraia áudio de alta qualidade de ficheiros de vídeo.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>Reduza o tamanho dos ficheiros mantendo uma boa qualidade de som.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>Corte o áudio exatamente no trecho de que precisa.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>Separe facilmente a voz das faixas de música.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>O idioma foi alterado.
O programa vai ser reiniciado agora.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>Falha ao reiniciar</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>Não foi possível reiniciar o Orvelle. Feche e volte a abrir o programa manualmente.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Sobre o Orvelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>O Orvelle é um kit de ferramentas de áudio completo, rápido e simples. Converta, junte, extraia, comprima, corte, edite, separe e melhore áudio - tudo processado localmente no seu dispositivo, sem necessidade de enviar nada para a nuvem.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>Há uma tarefa em curso e o Editor de áudio tem alterações não guardadas. Parar a tarefa, descartar as alterações e sair?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>Há uma tarefa em curso. Pará-la e sair?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Descartar as alterações não guardadas?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Parar e sair</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Sair do Orvelle</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>Apenas arquivos comuns podem ser reproduzidos: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>O arquivo não abriu a tempo: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>O arquivo não existe mais: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>A permissão para ler o arquivo foi negada: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>O arquivo está em uso por outro programa: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>O GStreamer não iniciou a tempo.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>Não foi possível iniciar o GStreamer.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>Não foi possível iniciar o GStreamer (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>A reprodução não está disponível: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Adicionar ficheiros de áudio</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Adicionar pasta de áudio</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>Ficheiro de áudio não suportado</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Pasta de destino inválida</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>O ficheiro de saída substituiria o ficheiro de origem.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>Falha na junção</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>Isto é uma pasta. &quot;Add Folder&quot; adiciona os ficheiros de áudio que contém.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Isto não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O ficheiro está vazio.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Este ficheiro não foi adicionado:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Estes ficheiros não foram adicionados:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>Ficheiros de áudio não suportados</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome de ficheiro inválido</translation>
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
        <translation>Introduza um nome de ficheiro.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>O nome do ficheiro não pode indicar uma pasta: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>Não foi gerado nenhum ficheiro de saída.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>O ficheiro de saída está vazio.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>O ficheiro de saída não contém áudio legível.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>O nome do arquivo não pode conter caracteres de controle, como quebras de linha ou tabulações.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%1 s de %2 s: a origem só pôde ser lida em parte</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Não foi possível ler parte da origem</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>Não foi possível manter o arquivo anterior %1 enquanto ele é substituído.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>O nome do arquivo contém um caractere danificado que não pode ser gravado no disco.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>O nome do arquivo é longo demais: o nome do arquivo de saída ocuparia %1 bytes, e a pasta de saída aceita no máximo %2.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>A pasta de destino %1 não permite remover ficheiros: a tarefa não poderia limpar o que deixa.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>Não resta nenhum nome livre para %1 em %2.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>O nome do arquivo é longo demais: o nome do arquivo de saída ocuparia %1 caracteres, e a pasta de saída aceita no máximo %2.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>Configure as opções padrão do Orvelle.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>Abrir a pasta de destino ao concluir</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Substituir ficheiros existentes</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configurações</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>Pasta de destino padrão</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Ao concluir</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Ficheiros existentes</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>Máximo de tarefas em paralelo</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>Escolha uma pasta de destino padrão.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Pasta de destino inválida</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Sobre o Orvelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Cortador de áudio</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>Corte ficheiros de áudio exatamente no trecho de que precisa.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Substituir ficheiro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Arraste um ficheiro de áudio para aqui</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar ficheiro</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>Pré-visualização &amp; corte</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Redefinir intervalo</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>Opções de corte</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual à origem</translation>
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
        <translation>Áudio cortado</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Cortar áudio</translation>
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
        <translation>O arquivo termina em %1: Início foi ajustado para esse tempo.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>O arquivo termina em %1: Fim foi ajustado para esse tempo.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>A duração deste arquivo é desconhecida, então não é possível escolher um intervalo para cortar.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>Fim está antes de Início. Escolha um fim depois do início para cortar.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>Início e Fim são o mesmo tempo. Escolha um fim depois do início para cortar.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Abrir áudio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Não foi possível abrir o áudio</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Pasta de destino inválida</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>Cortar áudio</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>O ficheiro de saída substituiria o ficheiro de origem.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Falha no corte</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome de ficheiro inválido</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Este ficheiro não contém áudio: a sua faixa de áudio está vazia.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>Não foi possível iniciar %1</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>Extrator de voz</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>Separe a voz e o instrumental de qualquer música ou ficheiro de áudio.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Adicionar ficheiro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Arraste um ficheiro de áudio para aqui</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar ficheiro</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Áudio original</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Reproduzir o áudio original</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>Faixas separadas</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>Pré-visualizar </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configurações de saída</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>Só voz</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>Só instrumental</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>Voz + instrumental</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual à origem</translation>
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
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Amostragem</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>Separar voz</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>Extração das faixas</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>Extração da voz e do instrumental</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Preparação do áudio...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>Áudio separado</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Em geração</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>Não criado</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>A voz não foi exportada</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>Pré-visualizar voz</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>O instrumental não foi exportado</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>Pré-visualizar instrumental</translation>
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
        <translation>Abrir áudio</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Não foi possível abrir o áudio</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>Não foi possível criar a pasta de cache da pré-visualização.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome de ficheiro inválido</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Pasta de destino inválida</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>Separar voz</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>A iniciar o processo de separação...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>Falha na separação da voz</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>A geração da pré-visualização foi cancelada.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>Preparação do bloco de áudio %1 de %2...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>Separação do bloco de áudio %1 de %2...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>Bloco de áudio %1 de %2 concluído</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>Preparação do áudio de pré-visualização...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>Preparação do áudio para o modelo de separação...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>Junção dos blocos de voz...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>Junção dos blocos instrumentais...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>Separação pelo modelo concluída. Preparação das faixas de saída...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>Codificação da faixa de voz...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>Codificação da faixa instrumental...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>Um programa usado pela separação foi interrompido antes de terminar. Tente novamente.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>O ficheiro de saída substituiria o ficheiro de origem.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>Não foi possível criar uma pasta temporária para o processamento do modelo.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>O motor de separação de voz do Orvelle está incompleto. Reinstale o Orvelle.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>O nome de saída não pode conter uma pasta: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>O ficheiro de saída seria escrito fora da pasta de saída: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>O nome do ficheiro de saída é demasiado longo: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>O ficheiro de saída já existe: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>O modelo de separação de voz falhou.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>O ficheiro de origem não contém áudio que possa ser descodificado.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>Não foi possível planear a divisão do áudio em segmentos.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>O modelo de separação não produziu os segmentos de áudio esperados.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>Não foi possível juntar os segmentos de voz separados.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>Não foi possível juntar os segmentos instrumentais separados.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>A faixa de voz codificada está em falta ou vazia.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>A faixa instrumental codificada está em falta ou vazia.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>Não foi possível iniciar %1: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>A geração anterior da forma de onda ainda não terminou. Tente novamente.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>Não foi possível iniciar o FFmpeg: %1</translation>
    </message>
</context>
</TS>
