<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存の変更があります</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>ジョブが実行中で、未保存の変更があります。ジョブを停止し、変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>停止して破棄</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>ジョブ実行中</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>ジョブが実行中です。停止しますか?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>ジョブを停止</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>未保存の変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>リンクを利用できません</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>要求されたページのリンクが設定されていません。</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>ブラウザーを開けません</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>既定のブラウザーを開けませんでした。

次のリンクに手動でアクセスしてください:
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
        <translation>閉じる</translation>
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
        <translation>出力フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>オーディオのプロパティを解析中...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 チャンネル</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1 (%2 Hz) で使用できるのは %3～%4 kbps です。選択した音質は %5 kbps に制限されました。</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>目標サイズには %1 kbps が必要ですが、%2 で使用できるのは %3～%4 kbps です。表示されているサイズは、実現可能な最も近い推定値です。</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>動画ファイル (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>このオーディオファイルを分離するためのメモリが不足しています。ほかのアプリケーションを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>ボーカル分離エンジンでこのオーディオファイルを処理できませんでした。Orvelle を再起動するか、別のファイルをお試しください。</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>オーディオファイル (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>%1 を置き換えられません。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>出力フォルダーは書き込みできないディスク上にあります。</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>ファイルまたはフォルダーを開けませんでした: アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>ファイル名が長すぎます。</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>処理に必要なファイルまたはフォルダーがもう存在しません。</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>元のファイルが破損しているか、読み取れるオーディオが含まれていません。</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>同時に開いているファイルが多すぎます。</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>何もエンコードされませんでした: 書き込むオーディオがありません。</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg は処理を完了できませんでした。</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>処理中に別のファイルが %1 という名前を使用しました。</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>ファイルの読み書き中にディスクがエラーを報告しました。</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>出力ファイルを最後まで書き込めませんでした。</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>ファイルが不完全か破損しています。</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>ファイルはもう存在しません。</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>ファイルを読み取れません: アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>ファイルは音声ファイルではないか、破損しています。</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>ファイルを音声として読み取れませんでした。</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>ファイルに音声トラックがありません。</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>音声ファイルを読み取る FFprobe を起動できませんでした。</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>ファイルまたはフォルダーを変更できませんでした: この操作は許可されていません。</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>出力フォルダー %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter がシグナル (%1) により停止されました。</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>完成したファイルを %1 として保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>出力フォルダーのファイルシステムでは %1 という名前を使用できません。</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>クリックまたはドラッグで再生位置を移動</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>ファイルを除外</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>目標サイズが元のファイルより大きくなっています</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>オーディオ圧縮</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>音質を保ちながら、オーディオファイルのサイズを一括で縮小します。</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 個のファイル</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>ここにオーディオファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>圧縮後</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>削減量</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>圧縮設定</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>圧縮モード</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>音質で指定</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>目標の音質を設定</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>サイズで指定</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>目標サイズを設定</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>目標の音質</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>最小サイズ</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最高音質</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>目標のファイルサイズ</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / ファイル</translation>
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
        <translation>元ファイルと同じ</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>元のファイルを残す</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>メタデータ / タグを保持</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>既存のファイルを上書き</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>すべて圧縮</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (制限あり)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>選択した出力形式とサンプリング周波数では、最大 %1 kbps までしか使用できません。</translation>
    </message>
    <message>
        <source> file</source>
        <translation> 個のファイル</translation>
    </message>
    <message>
        <source> files</source>
        <translation> 個のファイル</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>オーディオファイルを追加</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>オーディオフォルダーを追加</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>出力フォルダーが無効です</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>%1 個のファイルを圧縮</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>%1 個の元のファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 個のファイルが失敗しました</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>元のファイルは保持されました</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>圧縮は完了しましたが、次の元のファイルを削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>一部のファイルを圧縮できませんでした</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>出力ファイルが元のファイルを置き換えてしまいます。</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>%1 個の元のファイルを保持しました: 出力が元のファイルより短くなっています</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>出力が元のファイルより短いため、元のファイルの一部を読み取れませんでした。次の元のファイルを保持しました:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>ソースの一部を読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>解析中...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1ch</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>DRM 保護</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>この保護されたオーディオファイルは変換できません。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>オーディオ変換</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>音声ファイルを一般的な形式にすばやく変換します。</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 追加</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>ここにオーディオファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>出力設定</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>元ファイルと同じ</translation>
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
        <translation>バランス (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>小サイズ (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>すべて変換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>ファイルを読み込み中</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>オーディオファイルを読み込み中</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>ファイルを読み込み中: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>ファイルを読み込み中: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>変換エラー: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>合計: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>個のファイル</translation>
    </message>
    <message>
        <source>files</source>
        <translation>個のファイル</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>変換を実行中です。ファイルを追加するには、現在の処理が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>オーディオファイルを追加</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>オーディオフォルダーを追加</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>%1 個のオーディオファイルを変換</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: 出力パスがありません</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>出力ファイルが元のファイルを置き換えてしまいます。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 個のファイルが失敗しました</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>保護されたオーディオには対応していません</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>DRM で保護された %1 個のファイルは変換できません。正規の入手元から取得した、保護されていないオーディオファイルをご使用ください。</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>保護されたファイルを除外</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>...ほか %1 件</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>オーディオ編集</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>ファイルが読み込まれていません</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存の変更があります</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>ファイルを置き換え</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>現在のオーディオ作業を除外</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>現在のオーディオ作業を削除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>ここにオーディオファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>振幅を拡大</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>振幅を縮小</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>ウィンドウを最大化</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>選択:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>選択範囲とセグメント</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>選択範囲の調整</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>ドラッグで音量を試聴し、[適用] をクリックすると選択範囲に反映されます</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>消音</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>フェード適用</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>セグメント · ドラッグで並べ替え</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>セグメントを上へ移動</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>セグメントを下へ移動</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>無音</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>オーディオを書き出し</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>編集済みオーディオ</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>無音 %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>セグメント %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>無音を挿入</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>プレビューに失敗しました</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>オーディオを書き出し</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>書き出し設定</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>書き出す範囲を選び、出力ファイルを設定します。</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>編集後のタイムライン全体</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>現在の選択範囲</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>各セグメント (個別のファイル)</translation>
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
        <translation>バランス (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>書き出す範囲</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>各セグメントを、番号付きの個別のファイルとして書き出します。</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>波形で現在選択している範囲だけを書き出します。</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>編集後のタイムライン全体を 1 つのファイルとして書き出します。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>現在の選択範囲を書き出す前に、波形で範囲を選択してください。</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>出力フォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>オーディオを開く</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>オーディオを開けません</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>プレビュー用の一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>出力フォルダーが無効です</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>出力ファイルが元のファイルを置き換えてしまいます。</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>編集したオーディオを書き出し</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>オーディオを書き出し</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>すでに書き出しを実行中です。別の書き出しを始める前に、完了を待つかキャンセルしてください。</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>選択した範囲に書き出せるオーディオがありません。</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>このファイルには音声がありません。音声トラックが空です。</translation>
    </message>
</context>
<context>
    <name>ov::EditorWaveform</name>
    <message>
        <source>Segment %1</source>
        <translation>セグメント %1</translation>
    </message>
    <message>
        <source>Waveform preview</source>
        <translation>波形プレビュー</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>全体表示</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>クリックまたはドラッグで再生位置を移動</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>AI 音声補正</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>音声録音、インタビュー、ポッドキャストの背景ノイズを抑え、声を聞き取りやすくします。</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 追加</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>ここに音声録音をドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>すべて補正</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>選択したファイルのプレビュー · 元の音声</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>元の音声を再生</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>補正後の音声</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>補正後の音声を再生</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>補正設定</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>補正モード</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>ナチュラル</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>自然な声の質感を保ちながらノイズを低減します。</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>強力</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>ノイズの多い録音向けに、より強力に抑制します。</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>声の音量を均一化</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>ノイズ除去後も、聞こえる声の大きさを一定に保ちます。このオプションは補正の実行中は一時的に変更できません。</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>元ファイルと同じ</translation>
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
        <translation>バランス (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>すべてキャンセル</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>オーディオを解析中...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>すべて補正 (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>選択項目を補正 (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>このファイルをオーディオとして開けませんでした。</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>音声録音を開く</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>音声録音のフォルダーを追加</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>出力フォルダーが無効です</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>%1 個の音声ファイルを補正</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>オーディオ情報を取得できません。</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>オーディオを準備中</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>ユーザーによりキャンセルされました</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>一括処理をキャンセルしました</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>一括処理が正常に完了しました</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>完了しました (%1 個のファイルが失敗)</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>出力ファイルが元のファイルを置き換えてしまいます。</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>オーディオの準備</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>背景ノイズの除去</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>補正後のオーディオのエンコード</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>オーディオ補正</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>補正用の一時作業フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>DeepFilterNet ランタイムが見つかりません。tools/deep-filter を含めて Orvelle を再インストールしてください。</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>補正後のオーディオの準備と書き出しには FFmpeg が必要です。</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>48 kHz の作業用コピーを準備中...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>DeepFilterNet を読み込んで音声を補正中...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>補正後のオーディオをエンコード中...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>オーディオを準備中...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>DeepFilterNet でローカルに音声を補正中...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>ノイズ除去が完了しました。</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet は終了しましたが、補正後のオーディオは作成されませんでした。</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>補正が完了しました</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>処理ツールが予期せず終了しました。</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 に失敗しました: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>出力ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>元のファイルには補正するオーディオが含まれていません。</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>出力ファイルが空です。何もエンコードされませんでした。</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>オーディオ抽出</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>動画ファイルから高音質のオーディオを抽出します。</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>ここに動画ファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  ファイルを追加</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>ファイルを置き換え</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>動画を解析中...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>大きな動画では少し時間がかかる場合があります。その間もアプリは引き続き使用できます。</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>ファイル全体</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>範囲を指定</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>ウィンドウを最大化</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>範囲をリセット</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>書き出し設定</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>元ファイルと同じ</translation>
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
        <translation>バランス (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>詳細設定 </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(任意)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>オーディオを抽出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>トラック %1 (%2、%3ch)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>プレビューと波形を生成中...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>動画を一時停止</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>この MP4 ファイルは不完全か、破損しています。メディアインデックスがありません。</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>この動画には対応しているオーディオトラックが含まれていません。</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>選択した動画を解析できませんでした。</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>動画を開く</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>動画を開けません</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>選択した動画ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>空の動画ファイル</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>このファイルは空 (0 バイト) で、映像や音声のデータが含まれていません。完全な動画ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>オーディオ波形を生成中...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>動画のプレビューを生成中...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>プレビューと波形を生成中...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>出力フォルダーが無効です</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>出力ファイルが元のファイルを置き換えてしまいます。</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>オーディオを抽出</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>抽出に失敗しました</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>FFmpeg を起動できません: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg がコード %1 で終了しました。</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>出力ファイルが空です。何もエンコードされませんでした。</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg がシグナル (%1) により停止されました。</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>対応しているオーディオストリームが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>FFprobe を起動できません: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>オーディオ編集</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>オーディオ変換</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>オーディオ結合</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>AI 音声補正</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>オーディオ抽出</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>オーディオ圧縮</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>オーディオトリミング</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>ボーカル抽出</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>オールインワンの&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;オーディオツールボックス&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>オーディオの変換、編集、補正、加工を
手軽に行える強力なツール群。</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>カット、分割、フェード、音量調整で編集します。</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>音声ファイルを一般的な形式にすばやく変換します。</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>複数のトラックを 1 つのファイルに結合します。</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>ノイズを除去し、声を聞き取りやすくします。</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>動画ファイルから高音質のオーディオを抽出します。</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>良好な音質を保ちながらファイルサイズを縮小します。</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>オーディオの必要な部分だけを正確に切り出します。</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>楽曲からボーカルを簡単に分離します。</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>言語を変更しました</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>言語を変更しました。
アプリケーションを再起動します。</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>再起動に失敗しました</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>Orvelle を再起動できませんでした。アプリを手動で閉じてから、もう一度開いてください。</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Orvelle について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle は、高速でシンプルなオールインワンのオーディオツールキットです。変換、結合、抽出、圧縮、トリミング、編集、分離、補正まで、すべての処理がお使いのデバイス上で行われるため、クラウドへのアップロードは不要です。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>ジョブが実行中で、オーディオ編集に未保存の変更があります。ジョブを停止し、変更を破棄して終了しますか?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>ジョブが実行中です。停止して終了しますか?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>未保存の変更を破棄しますか?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>停止して終了</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Orvelle を終了</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>再生できるのは通常のファイルだけです: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>ファイルが時間内に開きませんでした: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>ファイルはもう存在しません: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>ファイルを読み取る権限がありません: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>ファイルは別のプログラムで使用中です: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer が時間内に起動しませんでした。</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>GStreamer を起動できませんでした。</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>GStreamer を起動できませんでした (%1)。</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>再生できません: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>オーディオファイルを追加</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>オーディオフォルダーを追加</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>対応していないオーディオファイル</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>出力フォルダーが無効です</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>出力ファイルが元のファイルを置き換えてしまいます。</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>結合に失敗しました</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>これはフォルダーです。&quot;Add Folder&quot; でその中の音声ファイルを追加できます。</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>これは通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>次のファイルは追加されませんでした:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>次のファイルは追加されませんでした:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>サポートされていない音声ファイル</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>無効なファイル名</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>ファイル名を入力してください。</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>ファイル名にフォルダーを指定することはできません: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>出力ファイルが作成されませんでした。</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>出力ファイルが空です。</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>出力ファイルには読み取れるオーディオが含まれていません。</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>ファイル名に改行やタブなどの制御文字を含めることはできません。</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%2 秒中 %1 秒: ソースの一部しか読み取れませんでした</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>ソースの一部を読み取れませんでした</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>置き換えの間、以前の %1 を保持できません。</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>ファイル名に、ディスクに書き込めない壊れた文字が含まれています。</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>ファイル名が長すぎます: 出力ファイルの名前は %1 バイトになりますが、出力フォルダーで使えるのは最大 %2 バイトです。</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>出力フォルダー %1 ではファイルを削除できません: ジョブの後片付けができません。</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>%2 に %1 の空いている名前が残っていません。</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>ファイル名が長すぎます: 出力ファイルの名前は %1 文字になりますが、出力フォルダーで使えるのは最大 %2 文字です。</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>出力フォルダーを選択</translation>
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
        <translation>Orvelle の既定値を設定します。</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>完了後に出力フォルダーを開く</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>既存のファイルを上書き</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>既定の出力フォルダー</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>完了時</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>既存のファイル</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>最大同時処理数</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>既定の出力フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>出力フォルダーが無効です</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Orvelle について</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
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
        <translation>オーディオトリミング</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>オーディオファイルの必要な部分だけを正確に切り出します。</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>ファイルを置き換え</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>ここにオーディオファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>出力のプレビューとトリミング</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>範囲をリセット</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>トリミング設定</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>元ファイルと同じ</translation>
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
        <translation>バランス (128 kbps)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Trimmed Audio</source>
        <translation>トリミング済みオーディオ</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>オーディオをトリミング</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>ファイルは %1 で終わります。開始をその時刻にしました。</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>ファイルは %1 で終わります。終了をその時刻にしました。</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>このファイルの長さが不明なため、トリミングする範囲を選べません。</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>終了が開始より前です。トリミングするには開始より後の終了を選んでください。</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>開始と終了が同じ時刻です。トリミングするには開始より後の終了を選んでください。</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>オーディオを開く</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>オーディオを開けません</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>出力フォルダーが無効です</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>オーディオをトリミング</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>出力ファイルが元のファイルを置き換えてしまいます。</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>トリミングに失敗しました</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>このファイルには音声がありません。音声トラックが空です。</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 を起動できません</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>ボーカル抽出</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>あらゆる楽曲やオーディオファイルから、ボーカルと伴奏を分離します。</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>ここにオーディオファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>元のオーディオ</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>元のオーディオを再生</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>分離したトラック</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>ボーカル</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>伴奏</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>プレビュー: </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>出力設定</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>ボーカルのみ</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>伴奏のみ</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>ボーカル + 伴奏</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>元ファイルと同じ</translation>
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
        <translation>バランス (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>ボーカルを分離</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>トラックを抽出中</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>ボーカルと伴奏のトラックを抽出中</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>オーディオを準備中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>分離したオーディオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>生成中</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>未作成</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>ボーカルは書き出されませんでした</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>ボーカルをプレビュー</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>伴奏は書き出されませんでした</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>伴奏をプレビュー</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>オーディオを開く</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>オーディオを開けません</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>プレビュー用のキャッシュフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>出力フォルダーが無効です</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>ボーカルを分離</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>処理を開始中...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>ボーカルの分離に失敗しました</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>プレビューの生成はキャンセルされました。</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>オーディオチャンク %1/%2 を準備中...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>オーディオチャンク %1/%2 を分離中...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>オーディオチャンク %1/%2 が完了</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>プレビュー用のオーディオを準備中...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>分離モデル用にオーディオを準備中...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>ボーカルのチャンクを結合中...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>伴奏のチャンクを結合中...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>モデルによる分離が完了しました。出力トラックを準備中...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>ボーカルトラックをエンコード中...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>伴奏トラックをエンコード中...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>分離で使用するプログラムが完了前に停止しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>出力ファイルが元のファイルを置き換えてしまいます。</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>モデル処理用の一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>Orvelle のボーカル分離エンジンが不完全です。Orvelle を再インストールしてください。</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>出力名にフォルダーを含めることはできません: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>出力ファイルが出力フォルダーの外に書き込まれてしまいます: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>出力ファイル名が長すぎます: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>出力ファイルは既に存在します: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>ボーカル分離モデルが失敗しました。</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>元のファイルにはデコードできるオーディオが含まれていません。</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>オーディオを区間に分ける計画を作成できません。</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>分離モデルが想定どおりのオーディオ区間を出力しませんでした。</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>分離したボーカルの区間を結合できません。</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>分離した伴奏の区間を結合できません。</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>エンコードしたボーカルトラックが見つからないか、空です。</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>エンコードした伴奏トラックが見つからないか、空です。</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>%1 を起動できません: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>前回の波形生成がまだ終了処理中です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>FFmpeg を起動できません: %1</translation>
    </message>
</context>
</TS>
