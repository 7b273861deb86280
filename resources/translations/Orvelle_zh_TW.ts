<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>有未儲存的變更</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>有工作正在執行，且有未儲存的變更。要停止工作並捨棄變更嗎？</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>停止並捨棄</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>工作執行中</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>有工作正在執行。要停止嗎？</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>停止工作</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>要捨棄未儲存的變更嗎？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>無法使用連結</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>尚未設定所要求的頁面連結。</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>無法開啟瀏覽器</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>無法開啟預設瀏覽器。

請手動前往此連結：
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>無法建立輸出資料夾：%1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>正在分析音訊屬性...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>音訊檔案</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 聲道</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1 在 %2 Hz 下支援 %3-%4 kbps。所選音質已限制為 %5 kbps。</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>所要求的目標需要 %1 kbps，但 %2 僅支援 %3-%4 kbps。顯示的大小為可達成的最接近估計值。</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>影片檔案 (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>記憶體不足，無法分離此音訊檔案。請關閉其他應用程式後再試一次。</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>人聲分離引擎無法處理此音訊檔案。請重新啟動 Orvelle 或改用其他檔案。</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>音訊檔案 (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>無法取代 %1。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>輸出資料夾所在的磁碟無法寫入。</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>無法開啟檔案或資料夾：權限遭拒。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>檔案名稱過長。</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>工作所需的檔案或資料夾已不存在。</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>來源檔案已損毀，或不含可讀取的音訊。</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>同時開啟的檔案過多。</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>未編碼任何內容：沒有可寫入的音訊。</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg 無法完成工作。</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>工作進行時，另一個檔案佔用了名稱 %1。</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>讀取或寫入檔案時，磁碟回報錯誤。</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>無法完整寫入輸出檔案。</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>檔案不完整或已損壞。</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>檔案已不存在。</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>無法讀取檔案：權限遭拒。</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>檔案不是音訊檔案，或已損壞。</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>無法將檔案作為音訊讀取。</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>檔案不含音軌。</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>無法啟動讀取音訊檔案的 FFprobe。</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>無法變更檔案或資料夾：不允許此操作。</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>無法寫入輸出資料夾 %1：%2。</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter 已因訊號 (%1) 而停止。</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>無法將完成的檔案儲存為 %1：%2。</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>輸出資料夾的檔案系統不允許使用名稱 %1。</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>按一下或拖曳以跳至該位置</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>移除檔案</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>目標大小大於原始檔案</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>音訊壓縮器</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>在維持良好音質的同時，批次縮小音訊檔案大小。</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 個檔案</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>將音訊檔案拖放到這裡</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>壓縮後</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>節省</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>壓縮設定</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>壓縮模式</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>依音質</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>設定目標音質</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>依大小</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>設定目標檔案大小</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>目標音質</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>最小檔案</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳音質</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>目標檔案大小</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / 檔案</translation>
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
        <translation>與來源相同</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>保留原始檔案</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>保留中繼資料 / 標籤</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>若檔案已存在則覆寫</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>全部壓縮</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (受限)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>所選的輸出格式與取樣率最高僅支援 %1 kbps。</translation>
    </message>
    <message>
        <source> file</source>
        <translation> 個檔案</translation>
    </message>
    <message>
        <source> files</source>
        <translation> 個檔案</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>新增音訊檔案</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>新增音訊資料夾</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>輸出資料夾無效</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>壓縮 %1 個檔案</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>無法刪除 %1 個原始檔案</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 個檔案失敗</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>已保留原始檔案</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>壓縮成功，但無法刪除下列原始檔案：
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>部分檔案無法壓縮</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>輸出檔案將會取代來源檔案。</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>已保留 %1 個原始檔案：輸出比來源短</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>輸出比來源短，表示來源有一部分無法讀取。已保留下列原始檔案：
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>無法讀取部分來源內容</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>正在分析...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1 聲道</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>轉換中</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>受 DRM 保護</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>無法轉換此受保護的音訊檔案。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>音訊轉換器</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>在常用格式之間快速轉換音訊檔案。</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 新增</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>將音訊檔案拖放到這裡</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>輸出設定</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>與來源相同</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>高音質 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>高音質 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>平衡 (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>小檔案 (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>正在載入檔案</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>正在載入音訊檔案</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>正在載入檔案：0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>正在載入檔案：%1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>轉換錯誤：%1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>共 %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>個檔案</translation>
    </message>
    <message>
        <source>files</source>
        <translation>個檔案</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>正在進行轉換。請等目前這批檔案完成後再新增檔案。</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>新增音訊檔案</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>新增音訊資料夾</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>轉換 %1 個音訊檔案</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1：缺少輸出路徑</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>輸出檔案將會取代來源檔案。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 個檔案失敗</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>不支援受保護的音訊</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>無法轉換 %1 個受 DRM 保護的檔案。請使用從合法來源取得且未受保護的音訊檔案。</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>移除受保護的檔案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>...以及另外 %1 個</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>音訊編輯器</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>未載入檔案</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>有未儲存的變更</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>替換檔案</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>移除目前的音訊工作</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>刪除目前的音訊工作</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>修剪</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>將音訊檔案拖放到這裡</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>放大振幅</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>縮小振幅</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>視窗最大化</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>跳至開頭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>跳至結尾</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>選取：</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>長度：</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>選取範圍與片段</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>選取範圍調整</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>拖曳可預覽音量；按一下「套用」即可變更選取範圍</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>套用淡入淡出</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>片段 · 拖曳以重新排序</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>將片段上移</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>將片段下移</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>靜音段</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>匯出音訊</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>已編輯的音訊</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>靜音 %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>片段 %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>插入靜音</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長度：</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>預覽失敗</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>匯出音訊</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>選擇要匯出的範圍並設定輸出檔案。</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>整個編輯後的時間軸</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>目前的選取範圍</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>每個片段 (個別檔案)</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>高音質 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>高音質 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>平衡 (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>匯出範圍</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>每個片段都會匯出為個別的編號檔案。</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>只會匯出波形中目前選取的範圍。</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>整個編輯後的時間軸會匯出為單一檔案。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>匯出目前的選取範圍前，請先在波形上選取範圍。</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>請選擇輸出資料夾。</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>開啟音訊</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>無法開啟音訊</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>無法建立預覽用的暫存資料夾。</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>輸出資料夾無效</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>輸出檔案將會取代來源檔案。</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>匯出編輯後的音訊</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>匯出音訊</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>已有匯出正在進行。請等它完成或取消後，再開始另一個匯出。</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>所選範圍內沒有可匯出的音訊。</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>檔案名稱無效</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>此檔案不含音訊：其音軌是空的。</translation>
    </message>
</context>
<context>
    <name>ov::EditorWaveform</name>
    <message>
        <source>Segment %1</source>
        <translation>片段 %1</translation>
    </message>
    <message>
        <source>Waveform preview</source>
        <translation>波形預覽</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>總覽</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>按一下或拖曳以跳至該位置</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>AI 語音增強器</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>降低語音錄音、訪談及 Podcast 的背景雜訊，讓人聲更清晰。</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 新增</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>將語音錄音拖放到這裡</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>全部增強</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>所選檔案預覽 · 原始音訊</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>播放原始音訊</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>增強後的語音</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>播放增強後的語音</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>增強設定</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>增強模式</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>在保留自然人聲細節的同時降低雜訊。</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>強力</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>針對雜訊明顯的錄音，進行更強力的抑制。</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>正規化語音音量</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>在降噪後讓聽感上的人聲音量保持一致。增強進行期間，此選項會暫時鎖定。</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>與來源相同</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>高音質 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>高音質 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>平衡 (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>正在分析音訊...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>全部增強 (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>增強所選項目 (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>無法將此檔案作為音訊開啟。</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>開啟語音錄音</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>新增語音錄音資料夾</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>輸出資料夾無效</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>增強 %1 個語音檔案</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>無法取得音訊資訊。</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>正在準備音訊</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>已由使用者取消</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>已取消批次處理</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>批次處理已順利完成</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>已完成，但有 %1 個檔案失敗</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>輸出檔案將會取代來源檔案。</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>準備音訊</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>移除背景雜訊</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>編碼增強後的音訊</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>音訊增強</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>無法建立增強處理用的暫存工作區。</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>找不到 DeepFilterNet 執行環境。請重新安裝包含 tools/deep-filter 的 Orvelle。</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>需要 FFmpeg 才能準備及匯出增強後的音訊。</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>正在準備 48 kHz 工作副本...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>正在載入 DeepFilterNet 並增強語音...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>正在編碼增強後的音訊...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>正在準備音訊...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>正在使用 DeepFilterNet 於本機增強語音...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>降噪已完成。</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet 已結束，但未產生增強後的音訊。</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>增強成功</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>處理工具意外結束。</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1失敗：%2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>未指定輸出檔案。</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>來源檔案不含可增強的音訊。</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>輸出檔案是空的，未編碼任何內容。</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>音訊擷取器</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>從影片檔案擷取高品質音訊。</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>將影片檔案拖放到這裡</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  新增檔案</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>替換檔案</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>正在分析影片...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>較大的影片可能需要一點時間，您可以繼續使用應用程式。</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>整個檔案</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>自訂範圍</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放影片</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>視窗最大化</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>跳至開頭</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>跳至結尾</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>重設範圍</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>與來源相同</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>高音質 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>高音質 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>平衡 (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>進階 </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(選用)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>擷取音訊</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>音軌 %1 (%2，%3 聲道)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>正在產生預覽與波形...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>暫停影片</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>此 MP4 檔案不完整或已損毀，缺少媒體索引。</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>此影片不含支援的音軌。</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>無法分析所選的影片。</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>開啟影片</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>無法開啟影片</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>所選的影片檔案已不存在。</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>空白的影片檔案</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>此檔案是空的（0 位元組），不含任何影像或音訊資料。請選擇完整的影片檔案。</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>正在產生音訊波形...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>正在產生影片預覽...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>正在產生預覽與波形...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>輸出資料夾無效</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>輸出檔案將會取代來源檔案。</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>擷取音訊</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>擷取失敗</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>無法啟動 FFmpeg：%1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg 已結束，結束代碼為 %1。</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>輸出檔案是空的，未編碼任何內容。</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg 已因訊號 (%1) 而停止。</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>找不到支援的音訊串流。</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>無法啟動 FFprobe：%1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>音訊編輯器</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>音訊轉換器</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>音訊合併器</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>AI 語音增強器</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>音訊擷取器</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>音訊壓縮器</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>音訊修剪器</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>人聲擷取器</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>一站式&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;音訊工具箱&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>強大的工具，讓您輕鬆轉換、編輯、增強
及改造您的音訊。</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>透過剪下、分割、淡入淡出與音量調整來編輯音訊。</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>在常用格式之間快速轉換音訊檔案。</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>將多個音軌合併為單一檔案。</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>在本機移除雜訊，讓說話的聲音更清晰。</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>從影片檔案擷取高品質音訊。</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>在保持良好音質的同時縮小檔案大小。</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>精準修剪出您需要的音訊片段。</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>輕鬆從音樂中分離人聲。</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>語言已變更</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>語言已變更。
應用程式即將重新啟動。</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>重新啟動失敗</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>無法重新啟動 Orvelle。請手動關閉應用程式後再重新開啟。</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>關於 Orvelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle 是一款快速、簡潔的一站式音訊工具組。無論是轉換、合併、擷取、壓縮、修剪、編輯、分離或增強音訊，全都在您的裝置上本機處理，無須上傳至雲端。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>有工作正在執行，且音訊編輯器有未儲存的變更。要停止工作、捨棄變更並結束嗎？</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>有工作正在執行。要停止並結束嗎？</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>要捨棄未儲存的變更嗎？</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>停止並結束</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>結束 Orvelle</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>只能播放一般檔案：%1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>檔案未能及時開啟：%1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>檔案已不存在：%1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>讀取檔案的權限遭拒：%1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>檔案正由其他程式使用：%1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer 未能及時啟動。</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>無法啟動 GStreamer。</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>無法啟動 GStreamer (%1)。</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>無法播放：%1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>新增音訊檔案</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>新增音訊資料夾</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>不支援的音訊檔案</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>輸出資料夾無效</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>輸出檔案將會取代來源檔案。</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>合併失敗</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>這是資料夾。「Add Folder」會加入其中的音訊檔案。</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>檔案是空的。</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>未加入此檔案：</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>未加入下列檔案：</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>不支援的音訊檔案</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>檔案名稱無效</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>請輸入檔案名稱。</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>檔案名稱不可指向資料夾：%1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>未產生輸出檔案。</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>輸出檔案是空的。</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>輸出檔案不含可讀取的音訊。</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>檔案名稱不得包含換行或定位字元等控制字元。</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%2 秒中的 %1 秒：來源只能讀取部分內容</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>無法讀取部分來源內容</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>取代期間無法保留先前的 %1。</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>檔案名稱含有無法寫入磁碟的損壞字元。</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>檔案名稱過長：輸出檔案的名稱會佔用 %1 個位元組，而輸出資料夾最多只接受 %2 個位元組。</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>輸出資料夾 %1 不允許刪除檔案：工作無法在結束後清理。</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>%2 中已沒有可供 %1 使用的名稱。</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>檔案名稱過長：輸出檔案的名稱會佔用 %1 個字元，而輸出資料夾最多只接受 %2 個字元。</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>選擇輸出資料夾</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>設定 Orvelle 的預設值。</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>完成後開啟輸出資料夾</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>覆寫現有檔案</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>預設輸出資料夾</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>完成時</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>現有檔案</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>最大同時工作數</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>請選擇預設輸出資料夾。</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>輸出資料夾無效</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>關於 Orvelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>音訊修剪器</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>將音訊檔案精準修剪出您需要的片段。</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>替換檔案</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>將音訊檔案拖放到這裡</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>輸出預覽與修剪</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>跳至開頭</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>跳至結尾</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>重設範圍</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>修剪設定</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>與來源相同</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>高音質 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>高音質 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>平衡 (128 kbps)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Trimmed Audio</source>
        <translation>已修剪的音訊</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>修剪音訊</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>檔案在 %1 結束：開始已設為該時間。</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>檔案在 %1 結束：結束已設為該時間。</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>此檔案的長度不明，因此無法選擇要修剪的範圍。</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>結束早於開始。請選擇開始之後的結束時間以進行修剪。</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>開始與結束是同一時間。請選擇開始之後的結束時間以進行修剪。</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>開啟音訊</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>無法開啟音訊</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>輸出資料夾無效</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>修剪音訊</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>輸出檔案將會取代來源檔案。</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>修剪失敗</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>檔案名稱無效</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>此檔案不含音訊：其音軌是空的。</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>無法啟動 %1</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>人聲擷取器</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>從任何歌曲或音訊檔案中分離出人聲與伴奏。</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ 新增檔案</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>將音訊檔案拖放到這裡</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>原始音訊</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>播放原始音訊</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>分離後的音軌</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>人聲</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>伴奏</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>預覽：</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>輸出設定</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>僅人聲</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>僅伴奏</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>人聲 + 伴奏</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>與來源相同</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>高音質 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>高音質 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>平衡 (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>檔案命名</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>分離人聲</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>正在擷取音軌</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>正在擷取人聲與伴奏音軌</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>正在準備音訊...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>分離後的音訊</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>產生中</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>未建立</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>未匯出人聲</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>預覽人聲</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>未匯出伴奏</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>預覽伴奏</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>開啟音訊</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>無法開啟音訊</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>無法建立預覽快取資料夾。</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>檔案名稱無效</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>輸出資料夾無效</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>分離人聲</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>正在啟動處理程序...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>人聲分離失敗</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>已取消產生預覽。</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>正在準備第 %1 段音訊 (共 %2 段)...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>正在分離第 %1 段音訊 (共 %2 段)...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>已完成第 %1 段音訊 (共 %2 段)</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>正在準備預覽音訊...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>正在為分離模型準備音訊...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>正在合併人聲片段...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>正在合併伴奏片段...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>模型分離完成，正在準備輸出音軌...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>正在編碼人聲音軌...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>正在編碼伴奏音軌...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>分離所使用的程式在完成前被停止。請再試一次。</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>輸出檔案將會取代來源檔案。</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>無法建立模型處理用的暫存資料夾。</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>Orvelle 人聲分離引擎不完整。請重新安裝 Orvelle。</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>輸出名稱不可包含資料夾：%1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>輸出檔案將會寫到輸出資料夾之外：%1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>輸出檔案名稱過長：%1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>輸出檔案已存在：%1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>人聲分離模型執行失敗。</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>來源檔案不含可解碼的音訊。</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>無法建立音訊分段計畫。</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>分離模型未產生預期的音訊片段。</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>無法合併分離出的人聲片段。</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>無法合併分離出的伴奏片段。</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>編碼後的人聲音軌遺失或是空的。</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>編碼後的伴奏音軌遺失或是空的。</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>無法啟動 %1：%2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>上一次的波形產生作業仍在結束中，請再試一次。</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>無法啟動 FFmpeg：%1</translation>
    </message>
</context>
</TS>
