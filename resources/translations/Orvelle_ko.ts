<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>A job is running, and there are unsaved changes. Stop the job and discard the changes?</source>
        <translation>작업이 실행 중이며 저장되지 않은 변경 사항이 있습니다. 작업을 중지하고 변경 사항을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>중지 후 버리기</translation>
    </message>
    <message>
        <source>Job running</source>
        <translation>작업 실행 중</translation>
    </message>
    <message>
        <source>A job is running. Stop it?</source>
        <translation>작업이 실행 중입니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop Job</source>
        <translation>작업 중지</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>저장되지 않은 변경 사항을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>Link unavailable</source>
        <translation>링크를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The requested page link is not configured.</source>
        <translation>요청한 페이지 링크가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to open browser</source>
        <translation>브라우저를 열 수 없음</translation>
    </message>
    <message>
        <source>Unable to open the default browser.

Please visit this link manually:
%1</source>
        <translation>기본 브라우저를 열 수 없습니다.

다음 링크를 직접 방문해 주세요:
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
        <translation>닫기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Unable to create output folder: %1</source>
        <translation>출력 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Analyzing audio properties...</source>
        <translation>오디오 속성 분석 중...</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>오디오 파일</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1채널</translation>
    </message>
    <message>
        <source>%1 at %2 Hz supports %3-%4 kbps. The selected quality was limited to %5 kbps.</source>
        <translation>%1(%2 Hz)은(는) %3~%4 kbps를 지원합니다. 선택한 음질은 %5 kbps로 제한되었습니다.</translation>
    </message>
    <message>
        <source>The requested target needs %1 kbps, but %2 supports %3-%4 kbps. The displayed size is the closest achievable estimate.</source>
        <translation>요청한 목표에는 %1 kbps가 필요하지만 %2은(는) %3~%4 kbps를 지원합니다. 표시된 크기는 구현 가능한 가장 가까운 예상치입니다.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</source>
        <translation>동영상 파일 (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)</translation>
    </message>
    <message>
        <source>Not enough memory to separate this audio file. Close other applications and try again.</source>
        <translation>이 오디오 파일을 분리하기에 메모리가 부족합니다. 다른 애플리케이션을 닫고 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>The vocal separation engine could not process this audio file. Please restart Orvelle or try another file.</source>
        <translation>보컬 분리 엔진이 이 오디오 파일을 처리할 수 없습니다. Orvelle을 다시 시작하거나 다른 파일을 사용해 주세요.</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>오디오 파일 (%1)</translation>
    </message>
    <message>
        <source>Unable to replace %1.</source>
        <translation>%1을(를) 교체할 수 없습니다.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The output folder is on a disk that cannot be written to.</source>
        <translation>출력 폴더가 쓸 수 없는 디스크에 있습니다.</translation>
    </message>
    <message>
        <source>A file or folder could not be opened: permission denied.</source>
        <translation>파일이나 폴더를 열 수 없습니다: 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>파일 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>A file or folder that the job needs no longer exists.</source>
        <translation>작업에 필요한 파일이나 폴더가 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>The source file is damaged or holds no audio that can be read.</source>
        <translation>원본 파일이 손상되었거나 읽을 수 있는 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>Too many files are open at once.</source>
        <translation>동시에 열린 파일이 너무 많습니다.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Nothing was encoded: there is no audio to write.</source>
        <translation>인코딩된 내용이 없습니다: 쓸 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>FFmpeg could not finish the job.</source>
        <translation>FFmpeg가 작업을 완료하지 못했습니다.</translation>
    </message>
    <message>
        <source>Another file took the name %1 while the job ran.</source>
        <translation>작업 중에 다른 파일이 %1 이름을 사용했습니다.</translation>
    </message>
    <message>
        <source>The disk reported an error while the file was read or written.</source>
        <translation>파일을 읽거나 쓰는 동안 디스크에서 오류가 보고되었습니다.</translation>
    </message>
    <message>
        <source>The output file could not be written completely.</source>
        <translation>출력 파일을 끝까지 쓸 수 없었습니다.</translation>
    </message>
    <message>
        <source>The file is incomplete or damaged.</source>
        <translation>파일이 불완전하거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>파일이 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>파일을 읽을 수 없습니다: 권한이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The file is not an audio file, or it is damaged.</source>
        <translation>오디오 파일이 아니거나 손상된 파일입니다.</translation>
    </message>
    <message>
        <source>The file could not be read as audio.</source>
        <translation>파일을 오디오로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file holds no audio track.</source>
        <translation>파일에 오디오 트랙이 없습니다.</translation>
    </message>
    <message>
        <source>FFprobe, which reads audio files, could not be started.</source>
        <translation>오디오 파일을 읽는 FFprobe를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>A file or folder could not be changed: operation not permitted.</source>
        <translation>파일이나 폴더를 변경할 수 없습니다: 허용되지 않는 작업입니다.</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be written to: %2.</source>
        <translation>출력 폴더 %1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>deep-filter was stopped by a signal (%1).</source>
        <translation>deep-filter이(가) 신호(%1)로 인해 중지되었습니다.</translation>
    </message>
    <message>
        <source>The finished file could not be saved as %1: %2.</source>
        <translation>완성된 파일을 %1(으)로 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The output folder&apos;s file system does not allow the name %1.</source>
        <translation>출력 폴더의 파일 시스템에서는 %1 이름을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>클릭하거나 끌어서 재생 위치 이동</translation>
    </message>
</context>
<context>
    <name>ov::CompressorFileRow</name>
    <message>
        <source>Remove file</source>
        <translation>파일 제거</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Target size is larger than the original file</source>
        <translation>목표 크기가 원본 파일보다 큽니다</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPage</name>
    <message>
        <source>Audio Compressor</source>
        <translation>오디오 압축기</translation>
    </message>
    <message>
        <source>Reduce audio file sizes in batch while maintaining good quality.</source>
        <translation>좋은 음질을 유지하면서 오디오 파일 크기를 일괄적으로 줄입니다.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>0 files</source>
        <translation>0 개 파일</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>여기에 오디오 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본 크기</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>압축 후</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>절감</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Compression Settings</source>
        <translation>압축 설정</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>압축 모드</translation>
    </message>
    <message>
        <source>By quality</source>
        <translation>음질 기준</translation>
    </message>
    <message>
        <source>Set target quality</source>
        <translation>목표 음질 설정</translation>
    </message>
    <message>
        <source>By size</source>
        <translation>크기 기준</translation>
    </message>
    <message>
        <source>Set target file size</source>
        <translation>목표 파일 크기 설정</translation>
    </message>
    <message>
        <source>Target quality</source>
        <translation>목표 음질</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>최소 크기</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>최고 음질</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Target file size</source>
        <translation>목표 파일 크기</translation>
    </message>
    <message>
        <source> MB / file</source>
        <translation> MB / 파일</translation>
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
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Keep original files</source>
        <translation>원본 파일 유지</translation>
    </message>
    <message>
        <source>Preserve metadata / tags</source>
        <translation>메타데이터 / 태그 유지</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>파일이 있으면 덮어쓰기</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>모두 압축</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source> kbps (limited)</source>
        <translation> kbps (제한됨)</translation>
    </message>
    <message>
        <source>The selected output format and sample rate support at most %1 kbps.</source>
        <translation>선택한 출력 형식과 샘플 레이트는 최대 %1 kbps까지 지원합니다.</translation>
    </message>
    <message>
        <source> file</source>
        <translation> 개 파일</translation>
    </message>
    <message>
        <source> files</source>
        <translation> 개 파일</translation>
    </message>
</context>
<context>
    <name>ov::CompressorPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>오디오 파일 추가</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>오디오 폴더 추가</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>잘못된 출력 폴더</translation>
    </message>
    <message>
        <source>Compress %1 files</source>
        <translation>파일 %1개 압축</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 original file(s) could not be removed</source>
        <translation>원본 파일 %1개를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>파일 %1개 실패</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Original files were kept</source>
        <translation>원본 파일이 유지되었습니다</translation>
    </message>
    <message>
        <source>Compression succeeded, but these original files could not be removed:
%1</source>
        <translation>압축은 완료되었지만 다음 원본 파일을 삭제하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Some files could not be compressed</source>
        <translation>일부 파일을 압축하지 못했습니다</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>출력 파일이 원본 파일을 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>%1 original file(s) kept: the output is shorter than the source</source>
        <translation>원본 파일 %1개를 유지했습니다: 출력이 원본보다 짧습니다</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The output is shorter than the source, so part of the source could not be read. These original files were kept:
%1</source>
        <translation>출력이 원본보다 짧아 원본의 일부를 읽지 못했습니다. 다음 원본 파일을 유지했습니다:
%1</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>원본의 일부를 읽을 수 없었습니다</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPage</name>
    <message>
        <source>Analyzing...</source>
        <translation>분석 중...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>%1ch</source>
        <translation>%1채널</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>DRM Protected</source>
        <translation>DRM 보호됨</translation>
    </message>
    <message>
        <source>This protected audio file cannot be converted.</source>
        <translation>보호된 오디오 파일은 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>오디오 변환기</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>자주 쓰는 형식 간에 오디오 파일을 빠르게 변환합니다.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 추가</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio files here</source>
        <translation>여기에 오디오 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>고음질 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>고음질 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>균형 (128 kbps)</translation>
    </message>
    <message>
        <source>Small (96 kbps)</source>
        <translation>작은 크기 (96 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>음질</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Loading files</source>
        <translation>파일 불러오는 중</translation>
    </message>
    <message>
        <source>Loading audio files</source>
        <translation>오디오 파일 불러오는 중</translation>
    </message>
    <message>
        <source>Loading files: 0 / %1</source>
        <translation>파일 불러오는 중: 0 / %1</translation>
    </message>
    <message>
        <source>Loading files: %1 / %2</source>
        <translation>파일 불러오는 중: %1 / %2</translation>
    </message>
    <message>
        <source>Conversion error: %1</source>
        <translation>변환 오류: %1</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>총 %1 %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>개 파일</translation>
    </message>
    <message>
        <source>files</source>
        <translation>개 파일</translation>
    </message>
</context>
<context>
    <name>ov::ConverterPresenter</name>
    <message>
        <source>Conversion is running. Please wait until the current batch finishes before adding more files.</source>
        <translation>변환이 진행 중입니다. 현재 작업이 끝날 때까지 기다린 후 파일을 추가해 주세요.</translation>
    </message>
    <message>
        <source>Add audio files</source>
        <translation>오디오 파일 추가</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>오디오 폴더 추가</translation>
    </message>
    <message>
        <source>Convert %1 audio files</source>
        <translation>오디오 파일 %1개 변환</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: missing output path</source>
        <translation>%1: 출력 경로가 없습니다</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>출력 파일이 원본 파일을 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>%1 file(s) failed</source>
        <translation>파일 %1개 실패</translation>
    </message>
</context>
<context>
    <name>ov::ConverterProtectedFilesDialog</name>
    <message>
        <source>Protected audio is not supported</source>
        <translation>보호된 오디오는 지원되지 않습니다</translation>
    </message>
    <message>
        <source>%1 DRM-protected file(s) cannot be converted. Please use unprotected audio files obtained from an authorized source.</source>
        <translation>DRM으로 보호된 파일 %1개는 변환할 수 없습니다. 정식 경로로 얻은 보호되지 않은 오디오 파일을 사용해 주세요.</translation>
    </message>
    <message>
        <source>Remove Protected Files</source>
        <translation>보호된 파일 제거</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 외 %1개</translation>
    </message>
</context>
<context>
    <name>ov::DetailsLine</name>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
</context>
<context>
    <name>ov::EditorPage</name>
    <message>
        <source>Audio Editor</source>
        <translation>오디오 편집기</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>불러온 파일 없음</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>파일 교체</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Remove the current audio task</source>
        <translation>현재 오디오 작업 제거</translation>
    </message>
    <message>
        <source>Delete current audio task</source>
        <translation>현재 오디오 작업 삭제</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>트리밍</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>여기에 오디오 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Amplitude up</source>
        <translation>진폭 확대</translation>
    </message>
    <message>
        <source>Amplitude down</source>
        <translation>진폭 축소</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>창 최대화</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>처음으로 이동</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>끝으로 이동</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Sel:</source>
        <translation>선택:</translation>
    </message>
    <message>
        <source>Dur:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Selection &amp; Segments</source>
        <translation>선택 영역 및 구간</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>선택 영역</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>SELECTION ADJUSTMENTS</source>
        <translation>선택 영역 조정</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Drag to preview the level; click Apply to change the selection</source>
        <translation>끌어서 음량을 미리 듣고, [적용]을 클릭하면 선택 영역에 반영됩니다</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Apply Fades</source>
        <translation>페이드 적용</translation>
    </message>
    <message>
        <source>SEGMENTS · DRAG TO REORDER</source>
        <translation>구간 · 끌어서 순서 변경</translation>
    </message>
    <message>
        <source>Move segment up</source>
        <translation>구간을 위로 이동</translation>
    </message>
    <message>
        <source>Move segment down</source>
        <translation>구간을 아래로 이동</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>무음</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>오디오 내보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Edited Audio</source>
        <translation>편집된 오디오</translation>
    </message>
    <message>
        <source>Silence %1  ·  %2</source>
        <translation>무음 %1  ·  %2</translation>
    </message>
    <message>
        <source>Segment %1  ·  %2</source>
        <translation>구간 %1  ·  %2</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>무음 삽입</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Preview failed</source>
        <translation>미리 듣기 실패</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>오디오 내보내기</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>내보내기 설정</translation>
    </message>
    <message>
        <source>Choose what to export and configure the output file.</source>
        <translation>내보낼 범위를 선택하고 출력 파일을 설정합니다.</translation>
    </message>
    <message>
        <source>Full edited timeline</source>
        <translation>편집된 전체 타임라인</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>현재 선택 영역</translation>
    </message>
    <message>
        <source>Each segment (separate files)</source>
        <translation>각 구간 (개별 파일)</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>고음질 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>고음질 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>균형 (128 kbps)</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>내보낼 범위</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>음질</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Every segment will be exported as a separate numbered file.</source>
        <translation>각 구간을 번호가 붙은 개별 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Only the current waveform selection will be exported.</source>
        <translation>파형에서 현재 선택한 영역만 내보냅니다.</translation>
    </message>
    <message>
        <source>The complete edited timeline will be exported as one file.</source>
        <translation>편집된 전체 타임라인을 하나의 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Select a waveform range before exporting the current selection.</source>
        <translation>현재 선택 영역을 내보내기 전에 파형에서 범위를 선택해 주세요.</translation>
    </message>
    <message>
        <source>Choose an output folder.</source>
        <translation>출력 폴더를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>ov::EditorPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>오디오 열기</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>오디오를 열 수 없음</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the preview.</source>
        <translation>미리 듣기용 임시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>잘못된 출력 폴더</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>출력 파일이 원본 파일을 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>Export edited audio</source>
        <translation>편집한 오디오 내보내기</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Export audio</source>
        <translation>오디오 내보내기</translation>
    </message>
    <message>
        <source>An export is already running. Wait for it to finish, or cancel it, before you start another.</source>
        <translation>이미 내보내기가 진행 중입니다. 다른 내보내기를 시작하기 전에 완료될 때까지 기다리거나 취소해 주세요.</translation>
    </message>
    <message>
        <source>There is no audio to export in the chosen range.</source>
        <translation>선택한 범위에 내보낼 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>이 파일에는 오디오가 없습니다. 오디오 트랙이 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>ov::EditorWaveform</name>
    <message>
        <source>Segment %1</source>
        <translation>구간 %1</translation>
    </message>
    <message>
        <source>Waveform preview</source>
        <translation>파형 미리보기</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>전체 보기</translation>
    </message>
</context>
<context>
    <name>ov::EnhanceWaveformWidget</name>
    <message>
        <source>Click or drag to seek</source>
        <translation>클릭하거나 끌어서 재생 위치 이동</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPage</name>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>AI 음성 향상기</translation>
    </message>
    <message>
        <source>Reduce background noise and improve clarity for voice recordings, interviews, and podcasts.</source>
        <translation>음성 녹음, 인터뷰, 팟캐스트의 배경 잡음을 줄이고 음성을 더 또렷하게 만듭니다.</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 추가</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Drag &amp; drop voice recordings here</source>
        <translation>여기에 음성 녹음 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Enhance All</source>
        <translation>모두 향상</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Selected File Preview · Original Audio</source>
        <translation>선택한 파일 미리 듣기 · 원본 오디오</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>원본 오디오 재생</translation>
    </message>
    <message>
        <source>Enhanced Voice</source>
        <translation>향상된 음성</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Play enhanced voice</source>
        <translation>향상된 음성 재생</translation>
    </message>
    <message>
        <source>Enhancement Settings</source>
        <translation>향상 설정</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>향상 모드</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>자연스럽게</translation>
    </message>
    <message>
        <source>Reduce noise while preserving natural voice detail.</source>
        <translation>자연스러운 음성의 디테일을 살리면서 잡음을 줄입니다.</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>강하게</translation>
    </message>
    <message>
        <source>More aggressive suppression for clearly noisy recordings.</source>
        <translation>잡음이 뚜렷한 녹음을 위해 더 강하게 억제합니다.</translation>
    </message>
    <message>
        <source>Normalize voice loudness</source>
        <translation>음성 음량 평준화</translation>
    </message>
    <message>
        <source>Keeps perceived voice loudness consistent after noise reduction. This option is temporarily locked while enhancement is running.</source>
        <translation>잡음 제거 후에도 체감 음성 음량을 일정하게 유지합니다. 향상 작업이 진행되는 동안에는 이 옵션을 잠시 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>고음질 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>고음질 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>균형 (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>음질</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Analyzing audio...</source>
        <translation>오디오 분석 중...</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Enhance All (%1)</source>
        <translation>모두 향상 (%1)</translation>
    </message>
    <message>
        <source>Enhance Selected (%1)</source>
        <translation>선택 항목 향상 (%1)</translation>
    </message>
    <message>
        <source>This file could not be opened as audio.</source>
        <translation>이 파일을 오디오로 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerPresenter</name>
    <message>
        <source>Open voice recordings</source>
        <translation>음성 녹음 열기</translation>
    </message>
    <message>
        <source>Add a folder of voice recordings</source>
        <translation>음성 녹음 폴더 추가</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>잘못된 출력 폴더</translation>
    </message>
    <message>
        <source>Enhance %1 voice file(s)</source>
        <translation>음성 파일 %1개 향상</translation>
    </message>
    <message>
        <source>Audio information is unavailable.</source>
        <translation>오디오 정보를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Preparing audio</source>
        <translation>오디오 준비 중</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation>사용자가 취소함</translation>
    </message>
    <message>
        <source>Batch cancelled</source>
        <translation>일괄 작업 취소됨</translation>
    </message>
    <message>
        <source>Batch completed successfully</source>
        <translation>일괄 작업이 완료되었습니다</translation>
    </message>
    <message>
        <source>Completed with %1 failed file(s)</source>
        <translation>완료됨 (파일 %1개 실패)</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>출력 파일이 원본 파일을 덮어쓰게 됩니다.</translation>
    </message>
</context>
<context>
    <name>ov::EnhancerWorker</name>
    <message>
        <source>Preparing audio</source>
        <translation>오디오 준비</translation>
    </message>
    <message>
        <source>Removing background noise</source>
        <translation>배경 잡음 제거</translation>
    </message>
    <message>
        <source>Encoding enhanced audio</source>
        <translation>향상된 오디오 인코딩</translation>
    </message>
    <message>
        <source>Audio enhancement</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Unable to create the temporary enhancement workspace.</source>
        <translation>향상 작업용 임시 작업 공간을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included.</source>
        <translation>DeepFilterNet 런타임이 없습니다. tools/deep-filter를 포함하여 Orvelle을 다시 설치해 주세요.</translation>
    </message>
    <message>
        <source>FFmpeg is required to prepare and export enhanced audio.</source>
        <translation>향상된 오디오를 준비하고 내보내려면 FFmpeg이 필요합니다.</translation>
    </message>
    <message>
        <source>Preparing a 48 kHz working copy...</source>
        <translation>48 kHz 작업용 사본 준비 중...</translation>
    </message>
    <message>
        <source>Loading DeepFilterNet and enhancing speech...</source>
        <translation>DeepFilterNet을 불러와 음성 향상 중...</translation>
    </message>
    <message>
        <source>Encoding enhanced audio...</source>
        <translation>향상된 오디오 인코딩 중...</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>오디오 준비 중...</translation>
    </message>
    <message>
        <source>Enhancing voice locally with DeepFilterNet...</source>
        <translation>DeepFilterNet으로 기기에서 음성 향상 중...</translation>
    </message>
    <message>
        <source>Noise reduction completed.</source>
        <translation>잡음 제거가 완료되었습니다.</translation>
    </message>
    <message>
        <source>DeepFilterNet finished without creating enhanced audio.</source>
        <translation>DeepFilterNet이 종료되었지만 향상된 오디오가 생성되지 않았습니다.</translation>
    </message>
    <message>
        <source>Enhanced successfully</source>
        <translation>향상 완료</translation>
    </message>
    <message>
        <source>The processing tool exited unexpectedly.</source>
        <translation>처리 도구가 예기치 않게 종료되었습니다.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 실패: %2</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>출력 파일이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The source file holds no audio to enhance.</source>
        <translation>원본 파일에 향상할 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>출력 파일이 비어 있습니다. 인코딩된 내용이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPage</name>
    <message>
        <source>Audio Extractor</source>
        <translation>오디오 추출기</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>동영상 파일에서 고품질 오디오를 추출합니다.</translation>
    </message>
    <message>
        <source>Drag &amp; drop video file here</source>
        <translation>여기에 동영상 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>+  Add File</source>
        <translation>+  파일 추가</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>파일 교체</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Analyzing video...</source>
        <translation>동영상 분석 중...</translation>
    </message>
    <message>
        <source>Large videos may take a moment. You can continue using the app.</source>
        <translation>용량이 큰 동영상은 시간이 조금 걸릴 수 있습니다. 그동안 앱을 계속 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>전체 파일</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>사용자 지정 범위</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>창 최대화</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>처음으로 이동</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>끝으로 이동</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>범위 초기화</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>내보내기 설정</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>고음질 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>고음질 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>균형 (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>음질</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>고급 </translation>
    </message>
    <message>
        <source>(Optional)</source>
        <translation>(선택 사항)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>오디오 추출</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Track %1 (%2, %3 ch)</source>
        <translation>트랙 %1 (%2, %3채널)</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>미리보기 및 파형 생성 중...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>동영상 일시 정지</translation>
    </message>
</context>
<context>
    <name>ov::ExtractorPresenter</name>
    <message>
        <source>This MP4 file is incomplete or damaged. Its media index is missing.</source>
        <translation>이 MP4 파일은 불완전하거나 손상되었습니다. 미디어 인덱스가 없습니다.</translation>
    </message>
    <message>
        <source>This video does not contain a supported audio track.</source>
        <translation>이 동영상에는 지원되는 오디오 트랙이 없습니다.</translation>
    </message>
    <message>
        <source>The selected video could not be analyzed.</source>
        <translation>선택한 동영상을 분석할 수 없습니다.</translation>
    </message>
    <message>
        <source>Open video</source>
        <translation>동영상 열기</translation>
    </message>
    <message>
        <source>Unable to open video</source>
        <translation>동영상을 열 수 없음</translation>
    </message>
    <message>
        <source>The selected video file no longer exists.</source>
        <translation>선택한 동영상 파일이 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Empty video file</source>
        <translation>빈 동영상 파일</translation>
    </message>
    <message>
        <source>This file is empty (0 bytes) and contains no video or audio data. Please select a complete video file.</source>
        <translation>이 파일은 비어 있으며(0바이트) 비디오나 오디오 데이터가 없습니다. 완전한 동영상 파일을 선택해 주세요.</translation>
    </message>
    <message>
        <source>Generating audio waveform...</source>
        <translation>오디오 파형 생성 중...</translation>
    </message>
    <message>
        <source>Generating video preview...</source>
        <translation>동영상 미리보기 생성 중...</translation>
    </message>
    <message>
        <source>Generating preview and waveform...</source>
        <translation>미리보기 및 파형 생성 중...</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>잘못된 출력 폴더</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>출력 파일이 원본 파일을 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>오디오 추출</translation>
    </message>
    <message>
        <source>Extraction failed</source>
        <translation>추출 실패</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ov::FfmpegProcess</name>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>FFmpeg을(를) 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1.</source>
        <translation>FFmpeg이(가) 코드 %1(으)로 종료되었습니다.</translation>
    </message>
    <message>
        <source>Output file is empty, nothing was encoded.</source>
        <translation>출력 파일이 비어 있습니다. 인코딩된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>FFmpeg was stopped by a signal (%1).</source>
        <translation>FFmpeg이(가) 신호(%1)로 인해 중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>ov::FfprobeService</name>
    <message>
        <source>No supported audio stream was found.</source>
        <translation>지원되는 오디오 스트림을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to start FFprobe: %1</source>
        <translation>FFprobe을(를) 시작할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ov::HomePage</name>
    <message>
        <source>Audio Editor</source>
        <translation>오디오 편집기</translation>
    </message>
    <message>
        <source>Audio Converter</source>
        <translation>오디오 변환기</translation>
    </message>
    <message>
        <source>Audio Merger</source>
        <translation>오디오 병합기</translation>
    </message>
    <message>
        <source>AI Voice Enhancer</source>
        <translation>AI 음성 향상기</translation>
    </message>
    <message>
        <source>Audio Extractor</source>
        <translation>오디오 추출기</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>오디오 압축기</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>오디오 트리머</translation>
    </message>
    <message>
        <source>Vocals Extractor</source>
        <translation>보컬 추출기</translation>
    </message>
    <message>
        <source>Your All-in-One&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;Audio Toolbox&lt;/span&gt;</source>
        <translation>올인원&lt;br&gt;&lt;span style=&apos;color:#2563EB;&apos;&gt;오디오 툴박스&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Powerful tools to convert, edit, enhance,
and transform your audio with ease.</source>
        <translation>오디오를 손쉽게 변환, 편집, 향상하고
자유롭게 바꿀 수 있는 강력한 도구 모음.</translation>
    </message>
    <message>
        <source>Edit audio with cut, split, fade, and volume adjustments.</source>
        <translation>자르기, 분할, 페이드, 볼륨 조절로 오디오를 편집합니다.</translation>
    </message>
    <message>
        <source>Convert audio files between popular formats quickly.</source>
        <translation>자주 쓰는 형식 간에 오디오 파일을 빠르게 변환합니다.</translation>
    </message>
    <message>
        <source>Combine multiple audio tracks into one file.</source>
        <translation>여러 오디오 트랙을 하나의 파일로 합칩니다.</translation>
    </message>
    <message>
        <source>Remove noise and improve spoken voice clarity locally.</source>
        <translation>기기에서 직접 잡음을 제거하고 말소리를 더 또렷하게 만듭니다.</translation>
    </message>
    <message>
        <source>Extract high-quality audio from video files.</source>
        <translation>동영상 파일에서 고품질 오디오를 추출합니다.</translation>
    </message>
    <message>
        <source>Reduce file size while keeping good sound quality.</source>
        <translation>좋은 음질을 유지하면서 파일 크기를 줄입니다.</translation>
    </message>
    <message>
        <source>Trim audio to the exact section you need.</source>
        <translation>오디오에서 필요한 구간만 정확하게 잘라냅니다.</translation>
    </message>
    <message>
        <source>Separate vocals from music tracks easily.</source>
        <translation>음악에서 보컬을 손쉽게 분리합니다.</translation>
    </message>
</context>
<context>
    <name>ov::MainWindow</name>
    <message>
        <source>Language Changed</source>
        <translation>언어 변경됨</translation>
    </message>
    <message>
        <source>Language has been changed.
The application will restart now.</source>
        <translation>언어가 변경되었습니다.
지금 애플리케이션을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Restart Failed</source>
        <translation>다시 시작 실패</translation>
    </message>
    <message>
        <source>Unable to restart Orvelle. Please close and reopen the app manually.</source>
        <translation>Orvelle을 다시 시작할 수 없습니다. 앱을 직접 닫았다가 다시 열어 주세요.</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Orvelle 정보</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, compress, trim, edit, separate, and enhance audio - all processed locally on your device, with no cloud upload required.</source>
        <translation>Orvelle은 빠르고 깔끔한 올인원 오디오 도구 모음입니다. 변환, 병합, 추출, 압축, 자르기, 편집, 분리, 향상까지 모든 작업이 기기에서 직접 처리되므로 클라우드에 업로드할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>A job is running, and the Audio Editor has unsaved changes. Stop the job, discard the changes and quit?</source>
        <translation>작업이 실행 중이며 오디오 편집기에 저장되지 않은 변경 사항이 있습니다. 작업을 중지하고 변경 사항을 버린 후 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>A job is running. Stop it and quit?</source>
        <translation>작업이 실행 중입니다. 중지하고 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes?</source>
        <translation>저장되지 않은 변경 사항을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>중지 후 종료</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Quit Orvelle</source>
        <translation>Orvelle 종료</translation>
    </message>
</context>
<context>
    <name>ov::MediaPlayerService</name>
    <message>
        <source>Only regular files can be played: %1</source>
        <translation>일반 파일만 재생할 수 있습니다: %1</translation>
    </message>
    <message>
        <source>The file did not open in time: %1</source>
        <translation>파일이 제시간에 열리지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The file no longer exists: %1</source>
        <translation>파일이 더 이상 존재하지 않습니다: %1</translation>
    </message>
    <message>
        <source>Permission to read the file was denied: %1</source>
        <translation>파일을 읽을 권한이 거부되었습니다: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program: %1</source>
        <translation>다른 프로그램이 파일을 사용 중입니다: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>GStreamer did not start in time.</source>
        <translation>GStreamer가 제때 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>GStreamer could not start.</source>
        <translation>GStreamer를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>GStreamer could not start (%1).</source>
        <translation>GStreamer를 시작할 수 없습니다 (%1).</translation>
    </message>
    <message>
        <source>Playback is not available: %1</source>
        <translation>재생할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ov::MergerPresenter</name>
    <message>
        <source>Add audio files</source>
        <translation>오디오 파일 추가</translation>
    </message>
    <message>
        <source>Add audio folder</source>
        <translation>오디오 폴더 추가</translation>
    </message>
    <message>
        <source>Unsupported audio file</source>
        <translation>지원되지 않는 오디오 파일</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>잘못된 출력 폴더</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>출력 파일이 원본 파일을 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>Merge failed</source>
        <translation>병합 실패</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>This is a folder. &quot;Add Folder&quot; adds the audio files in it.</source>
        <translation>폴더입니다. &quot;Add Folder&quot;로 그 안의 오디오 파일을 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>This file was not added:</source>
        <translation>다음 파일은 추가되지 않았습니다:</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>다음 파일들은 추가되지 않았습니다:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refused file&apos;s name, then why it was not added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unsupported audio files</source>
        <translation>지원되지 않는 오디오 파일</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
</context>
<context>
    <name>ov::OutputRun</name>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Enter a file name.</source>
        <translation>파일 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>The file name must not name a folder: %1</source>
        <translation>파일 이름에 폴더를 지정할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No output file was produced.</source>
        <translation>출력 파일이 생성되지 않았습니다.</translation>
    </message>
    <message>
        <source>The output file is empty.</source>
        <translation>출력 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The output file holds no audio that can be read.</source>
        <translation>출력 파일에 읽을 수 있는 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>The file name must not hold control characters such as line breaks or tabs.</source>
        <translation>파일 이름에는 줄 바꿈이나 탭 같은 제어 문자를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 s of %2 s: the source could be read only in part</source>
        <translation>%2초 중 %1초: 원본의 일부만 읽을 수 있었습니다</translation>
    </message>
    <message>
        <source>Part of the source could not be read</source>
        <translation>원본의 일부를 읽을 수 없었습니다</translation>
    </message>
    <message>
        <source>Unable to keep the earlier %1 while it is replaced.</source>
        <translation>교체하는 동안 이전 %1을(를) 보관할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file name holds a broken character that cannot be written to disk.</source>
        <translation>파일 이름에 디스크에 쓸 수 없는 손상된 문자가 있습니다.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 bytes, and the output folder takes at most %2.</source>
        <translation>파일 이름이 너무 깁니다: 출력 파일 이름은 %1바이트가 되지만 출력 폴더는 최대 %2바이트까지만 허용합니다.</translation>
    </message>
    <message>
        <source>The output folder %1 does not allow files to be removed: the job could not clean up after itself.</source>
        <translation>출력 폴더 %1에서는 파일을 삭제할 수 없습니다: 작업 후 정리를 할 수 없습니다.</translation>
    </message>
    <message>
        <source>No free name is left for %1 in %2.</source>
        <translation>%2에 %1에 사용할 수 있는 이름이 남아 있지 않습니다.</translation>
    </message>
    <message>
        <source>The file name is too long: the output file&apos;s name would take %1 characters, and the output folder takes at most %2.</source>
        <translation>파일 이름이 너무 깁니다: 출력 파일 이름은 %1자가 되지만 출력 폴더는 최대 %2자까지만 허용합니다.</translation>
    </message>
</context>
<context>
    <name>ov::PathSelector</name>
    <message>
        <source>Choose output folder</source>
        <translation>출력 폴더 선택</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Configure Orvelle defaults.</source>
        <translation>Orvelle의 기본값을 설정합니다.</translation>
    </message>
    <message>
        <source>Open output folder after completion</source>
        <translation>완료 후 출력 폴더 열기</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>기존 파일 덮어쓰기</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Default output folder</source>
        <translation>기본 출력 폴더</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>완료 시</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>기존 파일</translation>
    </message>
    <message>
        <source>Maximum parallel tasks</source>
        <translation>최대 동시 작업 수</translation>
    </message>
</context>
<context>
    <name>ov::SettingsPresenter</name>
    <message>
        <source>Choose a default output folder.</source>
        <translation>기본 출력 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>잘못된 출력 폴더</translation>
    </message>
</context>
<context>
    <name>ov::TitleBar</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>About Orvelle</source>
        <translation>Orvelle 정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPage</name>
    <message>
        <source>Audio Trimmer</source>
        <translation>오디오 트리머</translation>
    </message>
    <message>
        <source>Trim audio files to the exact section you need.</source>
        <translation>오디오 파일에서 필요한 구간만 정확하게 잘라냅니다.</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>파일 교체</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>여기에 오디오 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Output preview &amp; trim</source>
        <translation>출력 미리 듣기 및 트리밍</translation>
    </message>
    <message>
        <source>Jump to start</source>
        <translation>처음으로 이동</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>끝으로 이동</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Reset Range</source>
        <translation>범위 초기화</translation>
    </message>
    <message>
        <source>Trim Settings</source>
        <translation>트리밍 설정</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>고음질 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>고음질 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>균형 (128 kbps)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Trimmed Audio</source>
        <translation>트리밍된 오디오</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>음질</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 트리밍</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>The file ends at %1: Start was set to that time.</source>
        <translation>파일은 %1에서 끝납니다. 시작을 그 시간으로 맞췄습니다.</translation>
    </message>
    <message>
        <source>The file ends at %1: End was set to that time.</source>
        <translation>파일은 %1에서 끝납니다. 끝을 그 시간으로 맞췄습니다.</translation>
    </message>
    <message>
        <source>The length of this file is unknown, so no range can be chosen to trim.</source>
        <translation>이 파일의 길이를 알 수 없어 트리밍할 구간을 고를 수 없습니다.</translation>
    </message>
    <message>
        <source>End is before Start. Choose an end after the start to trim.</source>
        <translation>끝이 시작보다 앞에 있습니다. 트리밍하려면 시작 뒤의 끝을 고르세요.</translation>
    </message>
    <message>
        <source>Start and End are the same time. Choose an end after the start to trim.</source>
        <translation>시작과 끝이 같은 시간입니다. 트리밍하려면 시작 뒤의 끝을 고르세요.</translation>
    </message>
</context>
<context>
    <name>ov::TrimmerPresenter</name>
    <message>
        <source>Open audio</source>
        <translation>오디오 열기</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>오디오를 열 수 없음</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>잘못된 출력 폴더</translation>
    </message>
    <message>
        <source>Trim audio</source>
        <translation>오디오 트리밍</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>출력 파일이 원본 파일을 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>트리밍 실패</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>This file holds no audio: its audio track is empty.</source>
        <translation>이 파일에는 오디오가 없습니다. 오디오 트랙이 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>ov::VocalWorkerClient</name>
    <message>
        <source>Unable to start %1</source>
        <translation>%1을(를) 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPage</name>
    <message>
        <source>Vocals Extractor</source>
        <translation>보컬 추출기</translation>
    </message>
    <message>
        <source>Separate vocals and instrumental tracks from any song or audio file.</source>
        <translation>노래나 오디오 파일에서 보컬과 반주를 분리합니다.</translation>
    </message>
    <message>
        <source>+ Add File</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Drag &amp; drop audio file here</source>
        <translation>여기에 오디오 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>원본 오디오</translation>
    </message>
    <message>
        <source>Play original audio</source>
        <translation>원본 오디오 재생</translation>
    </message>
    <message>
        <source>Separated Tracks</source>
        <translation>분리된 트랙</translation>
    </message>
    <message>
        <source>Vocals</source>
        <translation>보컬</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>반주</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>미리 듣기: </translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <source>Vocals only</source>
        <translation>보컬만</translation>
    </message>
    <message>
        <source>Instrumental only</source>
        <translation>반주만</translation>
    </message>
    <message>
        <source>Vocals + Instrumental</source>
        <translation>보컬 + 반주</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>High (320 kbps)</source>
        <translation>고음질 (320 kbps)</translation>
    </message>
    <message>
        <source>High (192 kbps)</source>
        <translation>고음질 (192 kbps)</translation>
    </message>
    <message>
        <source>Balanced (128 kbps)</source>
        <translation>균형 (128 kbps)</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>음질</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>File Naming</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Separate Vocals</source>
        <translation>보컬 분리</translation>
    </message>
    <message>
        <source>Extracting tracks</source>
        <translation>트랙 추출 중</translation>
    </message>
    <message>
        <source>Extracting vocals and instrumental tracks</source>
        <translation>보컬 및 반주 트랙 추출 중</translation>
    </message>
    <message>
        <source>Preparing audio...</source>
        <translation>오디오 준비 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Separated Audio</source>
        <translation>분리된 오디오</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>생성 중</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Not created</source>
        <translation>생성 안 됨</translation>
    </message>
    <message>
        <source>Vocals were not exported</source>
        <translation>보컬을 내보내지 않았습니다</translation>
    </message>
    <message>
        <source>Preview vocals</source>
        <translation>보컬 미리 듣기</translation>
    </message>
    <message>
        <source>Instrumental was not exported</source>
        <translation>반주를 내보내지 않았습니다</translation>
    </message>
    <message>
        <source>Preview instrumental</source>
        <translation>반주 미리 듣기</translation>
    </message>
</context>
<context>
    <name>ov::VocalsPresenter</name>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Open audio</source>
        <translation>오디오 열기</translation>
    </message>
    <message>
        <source>Unable to open audio</source>
        <translation>오디오를 열 수 없음</translation>
    </message>
    <message>
        <source>Unable to create the preview cache directory.</source>
        <translation>미리 듣기 캐시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>Invalid output folder</source>
        <translation>잘못된 출력 폴더</translation>
    </message>
    <message>
        <source>Separate vocals</source>
        <translation>보컬 분리</translation>
    </message>
    <message>
        <source>Starting worker...</source>
        <translation>처리 시작 중...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Vocal separation failed</source>
        <translation>보컬 분리 실패</translation>
    </message>
    <message>
        <source>Preview generation was cancelled.</source>
        <translation>미리 듣기 생성이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Preparing audio chunk %1 of %2...</source>
        <translation>오디오 조각 %1/%2 준비 중...</translation>
    </message>
    <message>
        <source>Separating audio chunk %1 of %2...</source>
        <translation>오디오 조각 %1/%2 분리 중...</translation>
    </message>
    <message>
        <source>Finished audio chunk %1 of %2</source>
        <translation>오디오 조각 %1/%2 완료</translation>
    </message>
    <message>
        <source>Preparing preview audio...</source>
        <translation>미리 듣기 오디오 준비 중...</translation>
    </message>
    <message>
        <source>Preparing audio for the separation model...</source>
        <translation>분리 모델용 오디오 준비 중...</translation>
    </message>
    <message>
        <source>Joining vocal chunks...</source>
        <translation>보컬 조각 결합 중...</translation>
    </message>
    <message>
        <source>Joining instrumental chunks...</source>
        <translation>반주 조각 결합 중...</translation>
    </message>
    <message>
        <source>Model separation complete. Preparing output tracks...</source>
        <translation>모델 분리가 완료되었습니다. 출력 트랙 준비 중...</translation>
    </message>
    <message>
        <source>Encoding vocals track...</source>
        <translation>보컬 트랙 인코딩 중...</translation>
    </message>
    <message>
        <source>Encoding instrumental track...</source>
        <translation>반주 트랙 인코딩 중...</translation>
    </message>
    <message>
        <source>A program that the separation uses was stopped before it finished. Try again.</source>
        <translation>분리에 사용되는 프로그램이 완료되기 전에 중지되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The output file would replace the source file.</source>
        <translation>출력 파일이 원본 파일을 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>Unable to create a temporary directory for model processing.</source>
        <translation>모델 처리용 임시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.</source>
        <translation>Orvelle 보컬 분리 엔진이 불완전합니다. Orvelle을 다시 설치해 주세요.</translation>
    </message>
    <message>
        <source>The output name must not contain a folder: %1</source>
        <translation>출력 이름에 폴더를 넣을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The output file would be written outside the output folder: %1</source>
        <translation>출력 파일이 출력 폴더 밖에 저장됩니다: %1</translation>
    </message>
    <message>
        <source>The output file name is too long: %1</source>
        <translation>출력 파일 이름이 너무 깁니다: %1</translation>
    </message>
    <message>
        <source>The output file already exists: %1</source>
        <translation>출력 파일이 이미 있습니다: %1</translation>
    </message>
    <message>
        <source>The vocal-separation model failed.</source>
        <translation>보컬 분리 모델이 실패했습니다.</translation>
    </message>
    <message>
        <source>The source file holds no audio that can be decoded.</source>
        <translation>원본 파일에 디코딩할 수 있는 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>Unable to create an audio chunk plan.</source>
        <translation>오디오 구간 계획을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The separation model did not produce the expected audio chunks.</source>
        <translation>분리 모델이 예상한 오디오 구간을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Unable to join the separated vocal chunks.</source>
        <translation>분리된 보컬 구간을 이어 붙일 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to join the separated instrumental chunks.</source>
        <translation>분리된 반주 구간을 이어 붙일 수 없습니다.</translation>
    </message>
    <message>
        <source>The encoded vocals track is missing or empty.</source>
        <translation>인코딩된 보컬 트랙이 없거나 비어 있습니다.</translation>
    </message>
    <message>
        <source>The encoded instrumental track is missing or empty.</source>
        <translation>인코딩된 반주 트랙이 없거나 비어 있습니다.</translation>
    </message>
    <message>
        <source>Unable to start %1: %2</source>
        <translation>%1을(를) 시작할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ov::WaveformGenerator</name>
    <message>
        <source>The previous waveform run is still ending. Please try again.</source>
        <translation>이전 파형 생성 작업이 아직 종료되는 중입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Unable to start FFmpeg: %1</source>
        <translation>FFmpeg을(를) 시작할 수 없습니다: %1</translation>
    </message>
</context>
</TS>
