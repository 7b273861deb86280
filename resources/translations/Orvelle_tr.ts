<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Kaydedilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>Bir iş çalışıyor ve kaydedilmemiş değişiklikler var. İş durdurulsun ve değişiklikler atılsın mı?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Durdur ve At</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>İş çalışıyor</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>Bir iş çalışıyor. Durdurulsun mu?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>İşi Durdur</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Kaydedilmemiş değişiklikler atılsın mı?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>Bağlantı kullanılamıyor</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>İstenen sayfa bağlantısı yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>Tarayıcı açılamadı</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>Varsayılan tarayıcı açılamadı.

Lütfen bu bağlantıyı elle ziyaret edin:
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
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge Durumuna Küçült</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ekranı Kapla</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>Çıktı klasörü oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>Ses özellikleri analiz ediliyor...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Ses dosyası</translation>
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
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1, %2 Hz örnekleme hızında %3-%4 kbps aralığını destekler. Seçilen kalite %5 kbps ile sınırlandırıldı.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>İstenen hedef %1 kbps gerektiriyor, ancak %2 yalnızca %3-%4 kbps aralığını destekliyor. Gösterilen boyut, ulaşılabilecek en yakın tahmindir.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>Video dosyaları (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>Bu ses dosyasını ayırmak için yeterli bellek yok. Diğer uygulamaları kapatıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>Vokal ayırma motoru bu ses dosyasını işleyemedi. Lütfen Orvelle&apos;i yeniden başlatın veya başka bir dosya deneyin.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Ses dosyaları (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>%1 dosyasının üzerine yazılamadı.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>Çıktı klasörü yazılamayan bir disk üzerinde.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>Bir dosya veya klasör açılamadı: izin reddedildi.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Dosya adı çok uzun.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>İşin ihtiyaç duyduğu bir dosya veya klasör artık yok.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>Kaynak dosya hasarlı veya okunabilir ses içermiyor.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>Aynı anda çok fazla dosya açık.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Yeterli bellek yok.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>Hiçbir şey kodlanmadı: yazılacak ses yok.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg işi tamamlayamadı.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>İş sürerken başka bir dosya %1 adını aldı.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>Dosya okunurken veya yazılırken disk bir hata bildirdi.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>Çıktı dosyası tamamen yazılamadı.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>Dosya eksik ya da hasarlı.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Dosya artık yok.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Dosya okunamıyor: izin reddedildi.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>Dosya bir ses dosyası değil ya da hasarlı.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>Dosya ses olarak okunamadı.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>Dosyada ses parçası yok.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>Ses dosyalarını okuyan FFprobe başlatılamadı.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>Bir dosya veya klasör değiştirilemedi: işleme izin verilmiyor.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>Çıktı klasörü %1 içine yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter bir sinyalle durduruldu (%1).</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>Tamamlanan dosya %1 olarak kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>Çıktı klasörünün dosya sistemi %1 adına izin vermiyor.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Konuma gitmek için tıklayın veya sürükleyin</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>Dosyayı kaldır</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>SES</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>Hedef boyut orijinal dosyadan büyük</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>Ses Sıkıştırıcı</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>İyi kaliteyi koruyarak ses dosyalarının boyutunu toplu halde küçültün.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Klasör Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 dosya</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Ses dosyalarını buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Sıkıştırılmış</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Tasarruf</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>Sıkıştırma Ayarları</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Sıkıştırma Modu</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>Kaliteye göre</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>Hedef kalite</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>Boyuta göre</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>Hedef boyut</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>Hedef kalite</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>En küçük</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Dengeli</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>En iyi kalite</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>Hedef dosya boyutu</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / dosya</translation>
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
        <translation>Kaynakla aynı</translation>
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
        <translation>Çıktı Biçimi</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>Orijinal dosyaları sakla</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>Meta verileri / etiketleri koru</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Varsa üzerine yaz</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Çıktı klasörü</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Tümünü Sıkıştır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (sınırlı)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>Seçilen çıktı biçimi ve örnekleme hızı en fazla %1 kbps destekler.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> dosya</translation>
    </message>
    <message>
        <source> files</source>
        <translation> dosya</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Ses dosyası ekle</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Ses klasörü ekle</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Geçersiz çıktı klasörü</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>%1 dosyayı sıkıştır</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>%1 orijinal dosya silinemedi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 dosya başarısız oldu</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>Orijinal dosyalar korundu</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>Sıkıştırma başarılı oldu, ancak şu orijinal dosyalar silinemedi:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>Bazı dosyalar sıkıştırılamadı</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Çıktı dosyası kaynak dosyanın üzerine yazılacaktı.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>%1 orijinal dosya korundu: çıktı kaynaktan daha kısa</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>Çıktı kaynaktan daha kısa, yani kaynağın bir kısmı okunamadı. Şu orijinal dosyalar korundu:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Kaynağın bir kısmı okunamadı</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>Analiz ediliyor...</translation>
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
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Dönüştürülüyor</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>DRM Korumalı</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>Bu korumalı ses dosyası dönüştürülemez.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Ses Dönüştürücü</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Ses dosyalarını popüler biçimler arasında hızla dönüştürün.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ekle</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dosya Ekle</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Klasör Ekle</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>Ses dosyalarını buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Çıktı Ayarları</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Kaynakla Aynı</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Yüksek (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Yüksek (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Dengeli (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>Küçük (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Çıktı Biçimi</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Çıktı Klasörü</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tümünü Dönüştür</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>Dosyalar yükleniyor</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>Ses dosyaları yükleniyor</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>Dosyalar yükleniyor: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>Dosyalar yükleniyor: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>Dönüştürme hatası: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Toplam: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>files</source>
        <translation>dosya</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>Dönüştürme devam ediyor. Daha fazla dosya eklemeden önce lütfen geçerli toplu işlemin bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>Ses dosyası ekle</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Ses klasörü ekle</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>%1 ses dosyasını dönüştür</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: çıktı yolu eksik</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Çıktı dosyası kaynak dosyanın üzerine yazılacaktı.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>%1 dosya başarısız oldu</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>Korumalı ses desteklenmiyor</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>DRM korumalı %1 dosya dönüştürülemiyor. Lütfen yetkili bir kaynaktan edinilmiş korumasız ses dosyaları kullanın.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>Korumalı Dosyaları Kaldır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ve %1 dosya daha</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Ses Düzenleyici</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Dosya yüklenmedi</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Kaydedilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Dosyayı Değiştir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>Geçerli ses görevini kaldır</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>Geçerli ses görevini sil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Giriş Geçişi</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Çıkış Geçişi</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Ses dosyasını buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>Genliği artır</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>Genliği azalt</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Pencereyi büyüt</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Başa git</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Sona git</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>Seçim:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>Seçim &amp; Bölümler</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SEÇİM</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>SEÇİM AYARLARI</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>Düzeyi önizlemek için sürükleyin; seçimi değiştirmek için Uygula&apos;ya tıklayın</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessize Al</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>Geçişleri Uygula</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>BÖLÜMLER · SIRALAMAK İÇİN SÜRÜKLEYİN</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>Bölümü yukarı taşı</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>Bölümü aşağı taşı</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Sessizlik</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Sesi Dışa Aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>Düzenlenmiş Ses</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>Sessizlik %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>Bölüm %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Sessizlik ekle</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>Önizleme başarısız oldu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Sesi dışa aktar</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Dışa Aktarma Ayarları</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>Neyin dışa aktarılacağını seçin ve çıktı dosyasını yapılandırın.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>Düzenlenmiş zaman çizelgesinin tamamı</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Geçerli seçim</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>Her bölüm (ayrı dosyalar)</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Yüksek (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Yüksek (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Dengeli (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>Dışa aktarma aralığı</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Çıktı biçimi</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Çıktı klasörü</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>Her bölüm ayrı ve numaralı bir dosya olarak dışa aktarılacak.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>Yalnızca dalga biçimindeki geçerli seçim dışa aktarılacak.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>Düzenlenmiş zaman çizelgesinin tamamı tek bir dosya olarak dışa aktarılacak.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>Geçerli seçimi dışa aktarmadan önce dalga biçiminde bir aralık seçin.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>Bir çıktı klasörü seçin.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Ses aç</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Ses açılamadı</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>Önizleme için geçici klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Geçersiz çıktı klasörü</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Çıktı dosyası kaynak dosyanın üzerine yazılacaktı.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>Düzenlenmiş sesi dışa aktar</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Dışa aktarma başarısız oldu</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>Sesi dışa aktar</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>Zaten devam eden bir dışa aktarma var. Başka birini başlatmadan önce bitmesini bekleyin veya iptal edin.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>Seçilen aralıkta dışa aktarılacak ses yok.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Bu dosyada ses yok: ses parçası boş.</translation>
    </message>
</context>
<context>
    <name>ov::EditorWaveform</name>
    <message>
        <source>Segment %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message>
        <source>Waveform preview</source>
        <translation>Dalga biçimi önizlemesi</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Genel Bakış</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>Konuma gitmek için tıklayın veya sürükleyin</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>YZ Ses İyileştirici</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>Ses kayıtları, röportajlar ve podcast&apos;ler için arka plan gürültüsünü azaltın ve netliği artırın.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ekle</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dosya Ekle</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Klasör Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>Ses kayıtlarını buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>Tümünü İyileştir</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>Seçili Dosya Önizlemesi · Orijinal Ses</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Orijinal sesi oynat</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>İyileştirilmiş Ses</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>İyileştirilmiş sesi oynat</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>İyileştirme Ayarları</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>İyileştirme Modu</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Doğal</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>Sesin doğal ayrıntılarını koruyarak gürültüyü azaltır.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Güçlü</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>Belirgin şekilde gürültülü kayıtlar için daha güçlü bastırma.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>Ses yüksekliğini dengele</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>Gürültü azaltmadan sonra algılanan ses yüksekliğini sabit tutar. İyileştirme sürerken bu seçenek geçici olarak kilitlidir.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Kaynakla Aynı</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Yüksek (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Yüksek (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Dengeli (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Çıktı Biçimi</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Çıktı Klasörü</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Tümünü İptal Et</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>Ses analiz ediliyor...</translation>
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
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>Tümünü İyileştir (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>Seçilenleri İyileştir (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>Bu dosya ses olarak açılamadı.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>Ses kayıtlarını aç</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>Ses kayıtları klasörü ekle</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Geçersiz çıktı klasörü</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>%1 ses dosyasını iyileştir</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>Ses bilgisi kullanılamıyor.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>Ses hazırlanıyor</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>Kullanıcı tarafından iptal edildi</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>Toplu işlem iptal edildi</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>Toplu işlem başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>Tamamlandı, %1 dosya başarısız oldu</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Çıktı dosyası kaynak dosyanın üzerine yazılacaktı.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>Ses hazırlanıyor</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>Arka plan gürültüsü gideriliyor</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>İyileştirilmiş ses kodlanıyor</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>Ses iyileştirme</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>Geçici iyileştirme çalışma alanı oluşturulamadı.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>DeepFilterNet çalışma ortamı eksik. Orvelle&apos;i tools/deep-filter dahil olacak şekilde yeniden yükleyin.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>İyileştirilmiş sesi hazırlamak ve dışa aktarmak için FFmpeg gereklidir.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>48 kHz çalışma kopyası hazırlanıyor...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>DeepFilterNet yükleniyor ve konuşma iyileştiriliyor...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>İyileştirilmiş ses kodlanıyor...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Ses hazırlanıyor...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>Ses, DeepFilterNet ile cihazda iyileştiriliyor...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>Gürültü azaltma tamamlandı.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet iyileştirilmiş ses oluşturmadan sonlandı.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>Başarıyla iyileştirildi</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>İşleme aracı beklenmedik şekilde kapandı.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 başarısız oldu: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Çıktı dosyası belirtilmedi.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>Kaynak dosyada iyileştirilecek ses yok.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Çıktı dosyası boş, hiçbir şey kodlanmadı.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>Ses Çıkarıcı</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Video dosyalarından yüksek kaliteli ses çıkarın.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>Video dosyasını buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  Dosya Ekle</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Dosyayı Değiştir</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>Video analiz ediliyor...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>Büyük videolar biraz zaman alabilir. Bu sırada uygulamayı kullanmaya devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Tüm Dosya</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Özel Aralık</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Videoyu oynat</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Pencereyi büyüt</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Başa git</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Sona git</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Aralığı Sıfırla</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Dışa Aktarma Ayarları</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Kaynakla Aynı</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Yüksek (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Yüksek (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Dengeli (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Çıktı Biçimi</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Gelişmiş </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(İsteğe bağlı)</translation>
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
        <translation>Ses Parçası</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Çıktı Klasörü</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Sesi Çıkar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>Parça %1 (%2, %3 kanal)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Önizleme ve dalga biçimi oluşturuluyor...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Videoyu duraklat</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>Bu MP4 dosyası eksik veya hasarlı. Medya dizini bulunmuyor.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>Bu video desteklenen bir ses parçası içermiyor.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>Seçilen video analiz edilemedi.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>Video aç</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>Video açılamadı</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>Seçilen video dosyası artık mevcut değil.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>Boş video dosyası</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>Bu dosya boş (0 bayt) ve video ya da ses verisi içermiyor. Lütfen eksiksiz bir video dosyası seçin.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>Ses dalga biçimi oluşturuluyor...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>Video önizlemesi oluşturuluyor...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>Önizleme ve dalga biçimi oluşturuluyor...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Geçersiz çıktı klasörü</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Çıktı dosyası kaynak dosyanın üzerine yazılacaktı.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Ses çıkarma</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>Çıkarma başarısız oldu</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>FFmpeg başlatılamadı: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg %1 çıkış koduyla sonlandı.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>Çıktı dosyası boş, hiçbir şey kodlanmadı.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg bir sinyalle durduruldu (%1).</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>Desteklenen bir ses akışı bulunamadı.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>FFprobe başlatılamadı: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>Ses Düzenleyici</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>Ses Dönüştürücü</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>Ses Birleştirici</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>YZ Ses İyileştirici</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>Ses Çıkarıcı</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Ses Sıkıştırıcı</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Ses Kırpıcı</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>Vokal Çıkarıcı</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>Hepsi Bir Arada&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Ses Araç Kutunuz&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>Seslerinizi kolayca dönüştürmek, düzenlemek, iyileştirmek
ve yeniden şekillendirmek için güçlü araçlar.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>Kesme, bölme, geçiş efektleri ve ses düzeyiyle düzenleyin.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>Ses dosyalarını popüler biçimler arasında hızla dönüştürün.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>Birden çok ses parçasını tek bir dosyada birleştirin.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>Gürültüyü giderin, konuşmayı cihazınızda netleştirin.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>Video dosyalarından yüksek kaliteli ses çıkarın.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>İyi ses kalitesini koruyarak dosya boyutunu küçültün.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>Sesi tam olarak ihtiyacınız olan bölüme kırpın.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>Vokalleri müzik parçalarından kolayca ayırın.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>Dil Değiştirildi</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>Dil değiştirildi.
Uygulama şimdi yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>Yeniden Başlatılamadı</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>Orvelle yeniden başlatılamadı. Lütfen uygulamayı kapatıp elle yeniden açın.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Orvelle Hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle hızlı ve sade, hepsi bir arada bir ses araç setidir. Sesi dönüştürün, birleştirin, çıkarın, sıkıştırın, kırpın, düzenleyin, ayırın ve iyileştirin; tüm işlemler buluta yükleme gerektirmeden doğrudan cihazınızda yapılır.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>Bir iş çalışıyor ve Ses Düzenleyici&apos;de kaydedilmemiş değişiklikler var. İş durdurulsun, değişiklikler atılsın ve çıkılsın mı?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>Bir iş çalışıyor. Durdurulup çıkılsın mı?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>Kaydedilmemiş değişiklikler atılsın mı?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Durdur ve Çık</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Orvelle&apos;den çık</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>Yalnızca normal dosyalar oynatılabilir: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>Dosya zamanında açılamadı: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>Dosya artık yok: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>Dosyayı okuma izni reddedildi: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>Dosya başka bir program tarafından kullanılıyor: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Dosya açılamadı: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer zamanında başlamadı.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>GStreamer başlatılamadı.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>GStreamer başlatılamadı (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>Oynatma kullanılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>Ses dosyası ekle</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>Ses klasörü ekle</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>Desteklenmeyen ses dosyası</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Geçersiz çıktı klasörü</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Çıktı dosyası kaynak dosyanın üzerine yazılacaktı.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>Birleştirme başarısız oldu</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Dosya mevcut değil.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>Bu bir klasör. &quot;Add Folder&quot; içindeki ses dosyalarını ekler.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Bu normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>Bu dosya eklenmedi:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Bu dosyalar eklenmedi:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>Desteklenmeyen ses dosyaları</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>Bir dosya adı girin.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>Dosya adı bir klasör adı olamaz: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>Çıktı dosyası oluşturulmadı.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>Çıktı dosyası boş.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>Çıktı dosyası okunabilir ses içermiyor.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>Dosya adı satır sonu veya sekme gibi denetim karakterleri içermemelidir.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%2 sn&apos;nin %1 sn&apos;si: kaynak yalnızca kısmen okunabildi</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>Kaynağın bir kısmı okunamadı</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>Değiştirilirken önceki %1 dosyası saklanamıyor.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>Dosya adı, diske yazılamayan bozuk bir karakter içeriyor.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>Dosya adı çok uzun: çıktı dosyasının adı %1 bayt tutar, çıktı klasörü ise en fazla %2 bayta izin verir.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>Çıktı klasörü %1 dosyaların silinmesine izin vermiyor: iş ardından temizlik yapamaz.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>%2 içinde %1 için boş ad kalmadı.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>Dosya adı çok uzun: çıktı dosyasının adı %1 karakter tutar, çıktı klasörü ise en fazla %2 karaktere izin verir.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>Çıktı klasörünü seçin</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>Orvelle varsayılanlarını yapılandırın.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>İşlem bitince çıktı klasörünü aç</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Mevcut dosyaların üzerine yaz</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Ayarları Kaydet</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>Varsayılan çıktı klasörü</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>İşlem sonu</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Mevcut dosyalar</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>En fazla paralel görev</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>Varsayılan bir çıktı klasörü seçin.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Geçersiz çıktı klasörü</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Orvelle Hakkında</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Önceki Boyut</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ekranı Kapla</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>Ses Kırpıcı</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>Ses dosyalarını tam olarak ihtiyacınız olan bölüme kırpın.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Dosyayı Değiştir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Ses dosyasını buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>Çıktı önizlemesi &amp; kırpma</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>Başa git</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Sona git</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>Aralığı Sıfırla</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>Kırpma Ayarları</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Kaynakla Aynı</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Yüksek (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Yüksek (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Dengeli (128 kbps)</translation>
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
        <translation>Kırpılmış Ses</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Çıktı Biçimi</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Çıktı Klasörü</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Sesi Kırp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>Dosya %1 anında bitiyor: Başlangıç bu zamana ayarlandı.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>Dosya %1 anında bitiyor: Bitiş bu zamana ayarlandı.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>Bu dosyanın uzunluğu bilinmiyor, bu yüzden kırpmak için aralık seçilemez.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>Bitiş, Başlangıç&apos;tan önce. Kırpmak için başlangıçtan sonra bir bitiş seçin.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>Başlangıç ve Bitiş aynı zamanda. Kırpmak için başlangıçtan sonra bir bitiş seçin.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>Ses aç</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Ses açılamadı</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Geçersiz çıktı klasörü</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>Ses kırpma</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Çıktı dosyası kaynak dosyanın üzerine yazılacaktı.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Kırpma başarısız oldu</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>Bu dosyada ses yok: ses parçası boş.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 başlatılamadı</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>Vokal Çıkarıcı</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>Herhangi bir şarkı veya ses dosyasındaki vokal ve enstrümantal parçaları birbirinden ayırın.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ Dosya Ekle</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>Ses dosyasını buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Orijinal Ses</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>Orijinal sesi oynat</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>Ayrılmış Parçalar</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>Vokal</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Enstrümantal</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>Önizle: </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Çıktı Ayarları</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>Yalnızca vokal</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>Yalnızca enstrümantal</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>Vokal + Enstrümantal</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Kaynakla Aynı</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>Yüksek (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>Yüksek (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>Dengeli (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Çıktı Biçimi</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>Dosya Adlandırma</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Çıktı Klasörü</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>Vokalleri Ayır</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>Parçalar çıkarılıyor</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>Vokal ve enstrümantal parçalar çıkarılıyor</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>Ses hazırlanıyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>Ayrılmış Ses</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Oluşturuluyor</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>Oluşturulmadı</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>Vokal dışa aktarılmadı</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>Vokali önizle</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>Enstrümantal dışa aktarılmadı</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>Enstrümantali önizle</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>Ses aç</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>Ses açılamadı</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>Önizleme önbellek klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>Geçersiz çıktı klasörü</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>Vokalleri ayır</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>İşlem başlatılıyor...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>Vokal ayırma başarısız oldu</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>Önizleme oluşturma iptal edildi.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>Ses bölümü %1 / %2 hazırlanıyor...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>Ses bölümü %1 / %2 ayrıştırılıyor...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>Ses bölümü %1 / %2 tamamlandı</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>Önizleme sesi hazırlanıyor...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>Ses, ayırma modeli için hazırlanıyor...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>Vokal bölümleri birleştiriliyor...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>Enstrümantal bölümler birleştiriliyor...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>Model ayırmayı tamamladı. Çıktı parçaları hazırlanıyor...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>Vokal parçası kodlanıyor...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>Enstrümantal parça kodlanıyor...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>Ayırma işleminin kullandığı bir program bitmeden durduruldu. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>Çıktı dosyası kaynak dosyanın üzerine yazılacaktı.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>Model işleme için geçici klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>Orvelle vokal ayırma motoru eksik. Lütfen Orvelle&apos;i yeniden yükleyin.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>Çıktı adı klasör içeremez: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>Çıktı dosyası çıktı klasörünün dışına yazılacaktı: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>Çıktı dosyasının adı çok uzun: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>Çıktı dosyası zaten var: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>Vokal ayırma modeli başarısız oldu.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>Kaynak dosyada çözülebilecek ses yok.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>Ses bölümleri planı oluşturulamadı.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>Ayırma modeli beklenen ses bölümlerini üretmedi.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>Ayrılan vokal bölümleri birleştirilemedi.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>Ayrılan enstrümantal bölümler birleştirilemedi.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>Kodlanan vokal parçası eksik veya boş.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>Kodlanan enstrümantal parça eksik veya boş.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>%1 başlatılamadı: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>Önceki dalga biçimi işlemi hâlâ sonlanıyor. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>FFmpeg başlatılamadı: %1</translation>
    </message>
</context>
</TS>
