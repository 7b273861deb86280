<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>هناك عمل قيد التشغيل، وتوجد تغييرات غير محفوظة. هل تريد إيقاف العمل وتجاهل التغييرات؟</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>إيقاف وتجاهل</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>عمل قيد التشغيل</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>هناك عمل قيد التشغيل. هل تريد إيقافه؟</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>إيقاف العمل</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>هل تريد تجاهل التغييرات غير المحفوظة؟</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>الرابط غير متاح</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>لم يتم إعداد رابط الصفحة المطلوبة.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>تعذّر فتح المتصفح</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>تعذّر فتح المتصفح الافتراضي.

يُرجى زيارة هذا الرابط يدويًا:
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>تعذّر إنشاء مجلد الإخراج: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>جارٍ تحليل خصائص الصوت...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>ملف صوتي</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 قنوات</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>تدعم صيغة %1 عند %2 Hz معدلًا بين %3-%4 kbps، لذا خُفّضت الجودة المحددة إلى %5 kbps.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>يتطلب الحجم المستهدف %1 kbps، لكن صيغة %2 تدعم %3-%4 kbps فقط. الحجم المعروض هو أقرب تقدير ممكن.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>جميع الملفات (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>ملفات الفيديو (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>لا تتوفر ذاكرة كافية لفصل هذا الملف الصوتي. أغلق التطبيقات الأخرى وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>تعذّر على محرك فصل الغناء معالجة هذا الملف الصوتي. يُرجى إعادة تشغيل Orvelle أو تجربة ملف آخر.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>الملفات الصوتية (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>تعذّر استبدال %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>مجلد الإخراج موجود على قرص لا تمكن الكتابة عليه.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>تعذّر فتح ملف أو مجلد: تم رفض الإذن.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>اسم الملف طويل جدًا.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>لم يعد ملف أو مجلد تحتاجه المهمة موجودًا.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>الملف المصدر تالف أو لا يحتوي على صوت يمكن قراءته.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>عدد الملفات المفتوحة في وقت واحد كبير جدًا.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>لا تتوفر ذاكرة كافية.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>لم يُرمَّز أي شيء: لا يوجد صوت للكتابة.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>تعذّر على FFmpeg إنهاء المهمة.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>أخذ ملف آخر الاسم %1 أثناء تنفيذ المهمة.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>أبلغ القرص عن خطأ أثناء قراءة الملف أو كتابته.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>تعذّرت كتابة ملف الإخراج بالكامل.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>الملف غير مكتمل أو تالف.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>لم يعد الملف موجودًا.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>لا يمكن قراءة الملف: تم رفض الإذن.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>الملف ليس ملفًا صوتيًا، أو أنه تالف.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>تعذّرت قراءة الملف كصوت.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>لا يحتوي الملف على مسار صوتي.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>تعذّر تشغيل FFprobe الذي يقرأ الملفات الصوتية.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>تعذّر تغيير ملف أو مجلد: العملية غير مسموح بها.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>تتعذّر الكتابة في مجلد الإخراج %1: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>أُوقف deep-filter بإشارة (%1).</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>تعذّر حفظ الملف المكتمل باسم %1: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>لا يسمح نظام ملفات مجلد الإخراج بالاسم %1.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>انقر أو اسحب للانتقال إلى موضع آخر</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>إزالة الملف</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>الحجم المستهدف أكبر من الملف الأصلي</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>ضاغط الصوت</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>قلّل أحجام الملفات الصوتية دفعة واحدة مع الحفاظ على جودة جيدة.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>إضافة مجلد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 ملف</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>اسحب الملفات الصوتية وأفلتها هنا</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>بعد الضغط</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>التوفير</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>إعدادات الضغط</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>وضع الضغط</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>حسب الجودة</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>الجودة المستهدفة</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>حسب الحجم</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>الحجم المستهدف</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>الجودة المستهدفة</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>أصغر حجم</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازنة</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>حجم الملف المستهدف</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / ملف</translation>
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
        <translation>مثل المصدر</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>صيغة الإخراج</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>الاحتفاظ بالملفات الأصلية</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>الاحتفاظ بالبيانات الوصفية / الوسوم</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>الكتابة فوق الملف إن وُجد</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>ضغط الكل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (محدود)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>تدعم صيغة الإخراج ومعدل العينات المحددان %1 kbps كحد أقصى.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> ملف</translation>
    </message>
    <message>
        <source> files</source>
        <translation> ملفات</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>إضافة ملفات صوتية</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>إضافة مجلد صوتي</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>مجلد الإخراج غير صالح</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>ضغط %1 من الملفات</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>تعذّر حذف %1 من الملفات الأصلية</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>فشلت معالجة %1 من الملفات</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>تم الاحتفاظ بالملفات الأصلية</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>نجح الضغط، لكن تعذّر حذف الملفات الأصلية التالية:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>تعذّر ضغط بعض الملفات</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>سيحلّ ملف الإخراج محلّ الملف المصدر.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>تم الاحتفاظ بـ %1 من الملفات الأصلية: ملف الإخراج أقصر من المصدر</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>ملف الإخراج أقصر من المصدر، لذا تعذّرت قراءة جزء من المصدر. تم الاحتفاظ بالملفات الأصلية التالية:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>تعذّرت قراءة جزء من المصدر</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>جارٍ التحليل...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1 قنوات</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>جارٍ التحويل</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>محمي بتقنية DRM</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>لا يمكن تحويل هذا الملف الصوتي المحمي.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>محوّل الصوت</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>حوّل الملفات الصوتية بين الصيغ الشائعة بسرعة.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ إضافة</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ إضافة ملفات</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>إضافة مجلد</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>اسحب الملفات الصوتية وأفلتها هنا</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>إعدادات الإخراج</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>مثل المصدر</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>عالية (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>عالية (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>متوازنة (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>حجم صغير (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>صيغة الإخراج</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>تحويل الكل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>جارٍ تحميل الملفات</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>جارٍ تحميل الملفات الصوتية</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>جارٍ تحميل الملفات: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>جارٍ تحميل الملفات: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>خطأ في التحويل: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>الإجمالي: %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ملفات</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>التحويل جارٍ. يُرجى الانتظار حتى تنتهي الدفعة الحالية قبل إضافة المزيد من الملفات.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>إضافة ملفات صوتية</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>إضافة مجلد صوتي</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>تحويل %1 من الملفات الصوتية</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: مسار الإخراج مفقود</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>سيحلّ ملف الإخراج محلّ الملف المصدر.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>فشلت معالجة %1 من الملفات</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>الصوت المحمي غير مدعوم</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>لا يمكن تحويل %1 من الملفات المحمية بتقنية DRM. يُرجى استخدام ملفات صوتية غير محمية حصلت عليها من مصدر معتمد.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>إزالة الملفات المحمية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... و%1 ملفات أخرى</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>محرر الصوت</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>لم يُحمَّل أي ملف</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>استبدال الملف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>إزالة المهمة الصوتية الحالية</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>حذف المهمة الصوتية الحالية</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>ظهور تدريجي</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>تلاشٍ تدريجي</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>اسحب الملف الصوتي وأفلته هنا</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>إضافة ملف</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>زيادة السعة</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>تقليل السعة</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>تكبير النافذة</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>الانتقال إلى البداية</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>الانتقال إلى النهاية</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>التحديد:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>التحديد والمقاطع</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>تعديلات التحديد</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>اسحب لمعاينة المستوى، ثم انقر على «تطبيق» لتغيير التحديد</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>تطبيق التلاشي</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>المقاطع · اسحب لإعادة الترتيب</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>نقل المقطع لأعلى</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>نقل المقطع لأسفل</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>صمت</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>تصدير الصوت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>صوت محرَّر</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>صمت %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>مقطع %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>إدراج صمت</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>فشلت المعاينة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>تصدير الصوت</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>إعدادات التصدير</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>اختر ما تريد تصديره واضبط ملف الإخراج.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>المخطط الزمني المحرَّر كاملًا</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>التحديد الحالي</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>كل مقطع (ملفات منفصلة)</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>عالية (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>عالية (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>متوازنة (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>نطاق التصدير</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>صيغة الإخراج</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>سيُصدَّر كل مقطع في ملف منفصل مرقَّم.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>سيُصدَّر التحديد الحالي من الشكل الموجي فقط.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>سيُصدَّر المخطط الزمني المحرَّر كاملًا في ملف واحد.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>حدّد نطاقًا من الشكل الموجي قبل تصدير التحديد الحالي.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>اختر مجلد الإخراج.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>فتح ملف صوتي</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>تعذّر فتح الملف الصوتي</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>تعذّر إنشاء مجلد مؤقت للمعاينة.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>مجلد الإخراج غير صالح</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>سيحلّ ملف الإخراج محلّ الملف المصدر.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>تصدير الصوت المحرَّر</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>تصدير الصوت</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>هناك عملية تصدير قيد التشغيل بالفعل. انتظر حتى تنتهي أو ألغِها قبل أن تبدأ عملية أخرى.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>لا يوجد صوت يمكن تصديره في النطاق المحدد.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>اسم الملف غير صالح</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>لا يحتوي هذا الملف على صوت: مساره الصوتي فارغ.</translation>
    </message>
</context>
<context>
    <name>ov::EditorWaveform</name>
    <message>
        <source>Segment %1</source>
        <translation>مقطع %1</translation>
    </message>
    <message>
        <source>Waveform preview</source>
        <translation>معاينة الشكل الموجي</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>انقر أو اسحب للانتقال إلى موضع آخر</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>محسّن الصوت الذكي</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>قلّل ضوضاء الخلفية وحسّن وضوح التسجيلات الصوتية والمقابلات والبودكاست.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ إضافة</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ إضافة ملفات</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>إضافة مجلد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>اسحب التسجيلات الصوتية وأفلتها هنا</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>تحسين الكل</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>معاينة الملف المحدد · الصوت الأصلي</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>تشغيل الصوت الأصلي</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>الصوت المحسَّن</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>تشغيل الصوت المحسَّن</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>إعدادات التحسين</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>وضع التحسين</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>يقلّل الضوضاء مع الحفاظ على التفاصيل الطبيعية للصوت.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>قوي</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>كبت أقوى للضوضاء في التسجيلات كثيرة الضوضاء.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>توحيد مستوى علوّ الصوت</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>يحافظ على ثبات علوّ الصوت المسموع بعد تقليل الضوضاء. يُقفل هذا الخيار مؤقتًا أثناء التحسين.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>مثل المصدر</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>عالية (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>عالية (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>متوازنة (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>صيغة الإخراج</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>إلغاء الكل</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>جارٍ تحليل الصوت...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>تحسين الكل (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>تحسين المحدد (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>تعذّر فتح هذا الملف كملف صوتي.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>فتح تسجيلات صوتية</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>إضافة مجلد تسجيلات صوتية</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>مجلد الإخراج غير صالح</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>تحسين %1 من الملفات الصوتية</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>معلومات الصوت غير متاحة.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>جارٍ تجهيز الصوت</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>ألغاه المستخدم</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>أُلغيت الدفعة</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>اكتملت الدفعة بنجاح</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>اكتمل مع فشل %1 من الملفات</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>سيحلّ ملف الإخراج محلّ الملف المصدر.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>جارٍ تجهيز الصوت</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>جارٍ إزالة ضوضاء الخلفية</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>جارٍ ترميز الصوت المحسَّن</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>تحسين الصوت</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>تعذّر إنشاء مساحة العمل المؤقتة للتحسين.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>بيئة تشغيل DeepFilterNet مفقودة. أعد تثبيت Orvelle مع تضمين tools/deep-filter.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>يلزم FFmpeg لتجهيز الصوت المحسَّن وتصديره.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>جارٍ تجهيز نسخة عمل بتردد 48 kHz...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>جارٍ تحميل DeepFilterNet وتحسين الكلام...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>جارٍ ترميز الصوت المحسَّن...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>جارٍ تجهيز الصوت...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>جارٍ تحسين الصوت محليًا باستخدام DeepFilterNet...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>اكتمل تقليل الضوضاء.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>انتهى DeepFilterNet دون إنشاء صوت محسَّن.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>تم التحسين بنجاح</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>أُغلقت أداة المعالجة بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>فشل %1: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>لم يُحدَّد ملف إخراج.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>لا يحتوي الملف المصدر على صوت لتحسينه.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>ملف الإخراج فارغ، لم يُرمَّز أي شيء.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>مستخرج الصوت</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>استخرج صوتًا عالي الجودة من ملفات الفيديو.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>اسحب ملف الفيديو وأفلته هنا</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>إضافة ملف</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  إضافة ملف</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>استبدال الملف</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>جارٍ تحليل الفيديو...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>قد تستغرق مقاطع الفيديو الكبيرة بعض الوقت. يمكنك مواصلة استخدام التطبيق.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>الملف بالكامل</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>نطاق مخصص</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>تكبير النافذة</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>الانتقال إلى البداية</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>الانتقال إلى النهاية</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>إعادة تعيين النطاق</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>إعدادات التصدير</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>مثل المصدر</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>عالية (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>عالية (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>متوازنة (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>صيغة الإخراج</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>إعدادات متقدمة </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(اختياري)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>المسار الصوتي</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>استخراج الصوت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>المسار %1 (%2، %3 قنوات)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>جارٍ إنشاء المعاينة والشكل الموجي...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>إيقاف الفيديو مؤقتًا</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>ملف MP4 هذا غير مكتمل أو تالف، إذ إن فهرس الوسائط فيه مفقود.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>لا يحتوي هذا الفيديو على مسار صوتي مدعوم.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>تعذّر تحليل الفيديو المحدد.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>فتح فيديو</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>تعذّر فتح الفيديو</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>لم يعد ملف الفيديو المحدد موجودًا.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>ملف فيديو فارغ</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>هذا الملف فارغ (0 بايت) ولا يحتوي على أي بيانات فيديو أو صوت. يُرجى اختيار ملف فيديو كامل.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>جارٍ إنشاء الشكل الموجي للصوت...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>جارٍ إنشاء معاينة الفيديو...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>جارٍ إنشاء المعاينة والشكل الموجي...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>مجلد الإخراج غير صالح</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>سيحلّ ملف الإخراج محلّ الملف المصدر.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>استخراج الصوت</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>فشل الاستخراج</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>تعذّر تشغيل FFmpeg: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>انتهى FFmpeg برمز الخروج %1.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>ملف الإخراج فارغ، لم يُرمَّز أي شيء.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>أُوقف FFmpeg بإشارة (%1).</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>لم يُعثر على أي دفق صوتي مدعوم.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>تعذّر تشغيل FFprobe: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>محرر الصوت</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>محوّل الصوت</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>دمج الصوت</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>محسّن الصوت الذكي</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>مستخرج الصوت</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>ضاغط الصوت</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>قص الصوت</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>مستخرج الغناء</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>كل أدواتك الصوتية&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;في مكان واحد&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>أدوات قوية لتحويل ملفاتك الصوتية وتحريرها وتحسينها
وإعادة تشكيلها بكل سهولة.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>حرّر الصوت بالقص والتقسيم والتلاشي وضبط مستوى الصوت.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>حوّل الملفات الصوتية بين الصيغ الشائعة بسرعة.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>ادمج عدة مقاطع صوتية في ملف واحد.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>أزِل الضوضاء وحسّن وضوح الكلام محليًا على جهازك.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>استخرج صوتًا عالي الجودة من ملفات الفيديو.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>قلّل حجم الملف مع الحفاظ على جودة صوت جيدة.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>قصّ الصوت إلى الجزء الذي تحتاجه بالضبط.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>افصل الغناء عن المقاطع الموسيقية بسهولة.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>تم تغيير اللغة.
سيُعاد تشغيل التطبيق الآن.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>فشلت إعادة التشغيل</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>تعذّرت إعادة تشغيل Orvelle. يُرجى إغلاق التطبيق وإعادة فتحه يدويًا.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>حول Orvelle</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>يُعدّ Orvelle مجموعة أدوات صوتية متكاملة وسريعة وسهلة الاستخدام. حوّل الصوت وادمجه واستخرجه واضغطه وقصّه وحرّره وافصله وحسّنه - وتتم المعالجة كلها محليًا على جهازك دون الحاجة إلى الرفع إلى السحابة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>هناك عمل قيد التشغيل، ولدى محرر الصوت تغييرات غير محفوظة. هل تريد إيقاف العمل وتجاهل التغييرات والخروج؟</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>هناك عمل قيد التشغيل. هل تريد إيقافه والخروج؟</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>هل تريد تجاهل التغييرات غير المحفوظة؟</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>إيقاف وخروج</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>إنهاء Orvelle</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>يمكن تشغيل الملفات العادية فقط: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>لم يُفتح الملف في الوقت المحدد: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>لم يعد الملف موجودًا: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>تم رفض إذن قراءة الملف: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>الملف قيد الاستخدام من برنامج آخر: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>تعذر فتح الملف: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>لم يبدأ GStreamer في الوقت المحدد.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>تعذّر بدء GStreamer.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>تعذّر بدء GStreamer (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>التشغيل غير متاح: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>إضافة ملفات صوتية</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>إضافة مجلد صوتي</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>ملف صوتي غير مدعوم</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>مجلد الإخراج غير صالح</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>سيحلّ ملف الإخراج محلّ الملف المصدر.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>فشل الدمج</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>الملف غير موجود.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>هذا مجلد. يضيف &quot;Add Folder&quot; الملفات الصوتية الموجودة فيه.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>هذا ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>لم تتم إضافة هذا الملف:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>لم تتم إضافة هذه الملفات:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>ملفات صوتية غير مدعومة</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>اسم الملف غير صالح</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>أدخل اسم ملف.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>يجب ألا يكون اسم الملف اسمًا لمجلد: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>لم يُنشأ أي ملف إخراج.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>ملف الإخراج فارغ.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>لا يحتوي ملف الإخراج على صوت يمكن قراءته.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>يجب ألا يحتوي اسم الملف على أحرف تحكم مثل فواصل الأسطر أو علامات الجدولة.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%1 ث من %2 ث: تعذّرت قراءة المصدر إلا جزئيًا</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>تعذّرت قراءة جزء من المصدر</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>تعذّر الاحتفاظ بالملف السابق %1 أثناء استبداله.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>يحتوي اسم الملف على حرف تالف لا يمكن كتابته على القرص.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>اسم الملف طويل جدًا: سيشغل اسم ملف الإخراج %1 بايت، ومجلد الإخراج يقبل %2 بايت على الأكثر.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>لا يسمح مجلد الإخراج %1 بحذف الملفات: لن تتمكن المهمة من التنظيف بعد انتهائها.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>لم يبقَ اسم متاح لـ %1 في %2.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>اسم الملف طويل جدًا: سيشغل اسم ملف الإخراج %1 حرفًا، ومجلد الإخراج يقبل %2 حرفًا على الأكثر.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>اختيار مجلد الإخراج</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>اضبط الإعدادات الافتراضية لـ Orvelle.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>فتح مجلد الإخراج عند الانتهاء</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>الكتابة فوق الملفات الموجودة</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>مجلد الإخراج الافتراضي</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>عند الانتهاء</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>الملفات الموجودة</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>الحد الأقصى للمهام المتزامنة</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>اختر مجلد إخراج افتراضيًا.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>مجلد الإخراج غير صالح</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>حول Orvelle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>قص الصوت</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>قصّ الملفات الصوتية إلى الجزء الذي تحتاجه بالضبط.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>استبدال الملف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>اسحب الملف الصوتي وأفلته هنا</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>إضافة ملف</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>معاينة الإخراج والقص</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>الانتقال إلى البداية</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>الانتقال إلى النهاية</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>إعادة تعيين النطاق</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>إعدادات القص</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>مثل المصدر</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>عالية (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>عالية (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>متوازنة (128 kbps)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Trimmed Audio</source>
        <translation>صوت مقصوص</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>صيغة الإخراج</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>قص الصوت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>ينتهي الملف عند %1: ضُبطت البداية على هذا الوقت.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>ينتهي الملف عند %1: ضُبطت النهاية على هذا الوقت.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>مدة هذا الملف غير معروفة، لذا لا يمكن اختيار مقطع لقصه.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>النهاية قبل البداية. اختر نهاية بعد البداية للقص.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>البداية والنهاية في الوقت نفسه. اختر نهاية بعد البداية للقص.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>فتح ملف صوتي</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>تعذّر فتح الملف الصوتي</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>مجلد الإخراج غير صالح</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>قص الصوت</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>سيحلّ ملف الإخراج محلّ الملف المصدر.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>فشل القص</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>اسم الملف غير صالح</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>لا يحتوي هذا الملف على صوت: مساره الصوتي فارغ.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>تعذّر تشغيل %1</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>مستخرج الغناء</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>افصل مساري الغناء والموسيقى من أي أغنية أو ملف صوتي.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ إضافة ملف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>اسحب الملف الصوتي وأفلته هنا</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>إضافة ملف</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>الصوت الأصلي</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>تشغيل الصوت الأصلي</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>المسارات المفصولة</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>الغناء</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>معاينة </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>إعدادات الإخراج</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>الغناء فقط</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>الموسيقى فقط</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>الغناء + الموسيقى</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>مثل المصدر</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>عالية (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>عالية (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>متوازنة (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>صيغة الإخراج</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>تسمية الملف</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>فصل الغناء</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>جارٍ استخراج المسارات</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>جارٍ استخراج مساري الغناء والموسيقى</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>جارٍ تجهيز الصوت...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>صوت مفصول</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>جارٍ الإنشاء</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>لم يُنشأ</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>لم يُصدَّر الغناء</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>معاينة الغناء</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>لم تُصدَّر الموسيقى</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>معاينة الموسيقى</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>فتح ملف صوتي</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>تعذّر فتح الملف الصوتي</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>تعذّر إنشاء مجلد التخزين المؤقت للمعاينة.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>اسم الملف غير صالح</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>مجلد الإخراج غير صالح</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>فصل الغناء</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>جارٍ بدء المعالجة...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>فشل فصل الغناء</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>أُلغي إنشاء المعاينة.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>جارٍ تجهيز الجزء %1 من %2...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>جارٍ فصل الجزء %1 من %2...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>اكتمل الجزء %1 من %2</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>جارٍ تجهيز صوت المعاينة...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>جارٍ تجهيز الصوت لنموذج الفصل...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>جارٍ ضمّ أجزاء الغناء...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>جارٍ ضمّ أجزاء الموسيقى...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>اكتمل الفصل بالنموذج. جارٍ تجهيز مسارات الإخراج...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>جارٍ ترميز مسار الغناء...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>جارٍ ترميز مسار الموسيقى...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>توقّف برنامج تستخدمه عملية الفصل قبل أن ينتهي. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>سيحلّ ملف الإخراج محلّ الملف المصدر.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>تعذّر إنشاء مجلد مؤقت لمعالجة النموذج.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>محرك فصل الغناء في Orvelle غير مكتمل. يُرجى إعادة تثبيت Orvelle.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>يجب ألا يحتوي اسم الإخراج على مجلد: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>سيُكتب ملف الإخراج خارج مجلد الإخراج: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>اسم ملف الإخراج طويل جدًا: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>ملف الإخراج موجود بالفعل: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>فشل نموذج فصل الغناء.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>لا يحتوي الملف المصدر على صوت يمكن فك ترميزه.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>تعذّر إعداد خطة لمقاطع الصوت.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>لم يُنتج نموذج الفصل مقاطع الصوت المتوقعة.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>تعذّر ضمّ مقاطع الغناء المفصولة.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>تعذّر ضمّ مقاطع الموسيقى المفصولة.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>مسار الغناء المُرمَّز مفقود أو فارغ.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>مسار الموسيقى المُرمَّز مفقود أو فارغ.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>تعذّر تشغيل %1: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>لا تزال عملية إنشاء الشكل الموجي السابقة قيد الإنهاء. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>تعذّر تشغيل FFmpeg: %1</translation>
    </message>
</context>
</TS>
