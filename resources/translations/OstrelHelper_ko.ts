<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>항목 선택…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Ostrel에 새 로그인으로 저장합니다.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>이 사이트에서 다시 묻지 않음</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>선택한 항목의 암호를 변경합니다.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>암호 업데이트</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>새 로그인 저장</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>기존 항목 업데이트</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>마스터 암호</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Ostrel 잠금 해제</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN이 올바르지 않음</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>마스터 암호를 입력하세요</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도하세요</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>&lt;b&gt;%2&lt;/b&gt; 항목으로 &lt;b&gt;%1&lt;/b&gt; 페이지를 채우려고 합니다. 앞으로 자동 완성에 사용하도록 이 &lt;b&gt;%2&lt;/b&gt; 항목을 &lt;b&gt;%1&lt;/b&gt;용으로 지정하시겠습니까?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>아니요, 자동 완성만</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>확인 중…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>지문으로 잠금 해제</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>보기/가리기</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>암호 생성</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>발음 가능</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>대문자</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>구분 기호</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>혼동되는 문자 피하기</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>기호</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>기호 제외</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>암호에서 제외할 기호를 최대 10개까지 입력하세요.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>생성 규칙 보기</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>기록 보기</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>해시</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>쉼표</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>하이픈</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>달러 기호</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공백</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>마침표</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>생성 규칙 가리기</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>단어 수</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>확장 프로그램을 사용하기 전에 Ostrel 설정을 완료하세요.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Ostrel 열기</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>마스터 암호</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel 포터블 버전을 마지막으로 사용한 데이터베이스로 시작할 수 있습니다:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>다른 데이터베이스 선택</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도하세요</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>잠금 해제됨</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>업그레이드 중…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>확인 중…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>암호 기록</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>경고: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>제안: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>검색어 입력</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>최근 항목 없음</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Ostrel 보기</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Ostrel 종료</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>최근 항목 지우기</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1개 항목을 찾았습니다.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1개 항목을 찾았습니다.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2개 항목</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2개 항목</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>‘%1’에 대한 일치 항목이 없습니다</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>최근 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>보기/가리기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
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
    <name>StrengthMeter</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>단어를 한두 개 더 추가하세요. 흔하지 않은 단어일수록 좋습니다.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>단어 몇 개를 사용하되, 흔한 문구는 피하세요.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>기호, 숫자, 대문자는 없어도 됩니다.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>가장 흔한 암호 10개 중 하나입니다.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>가장 흔한 암호 100개 중 하나입니다.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>매우 흔한 암호입니다.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>흔히 사용되는 암호와 비슷합니다.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>단어 하나만으로는 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>이름이나 성만으로는 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>흔한 이름과 성은 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>첫 글자를 대문자로 써도 별로 도움이 되지 않습니다.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>모두 대문자로 써도 모두 소문자로 쓴 것만큼 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>단어를 거꾸로 써도 추측하기가 크게 어려워지지 않습니다.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>&apos;a&apos; 대신 &apos;@&apos; 같은 예측 가능한 치환은 별로 도움이 되지 않습니다.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>키보드에서 일렬로 놓인 키는 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>짧은 키보드 패턴은 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>방향이 더 많이 바뀌는 긴 키보드 패턴을 사용하세요.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>&apos;aaa&apos; 같은 반복은 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>&apos;abcabcabc&apos; 같은 반복은 &apos;abc&apos;보다 아주 조금 더 추측하기 어려울 뿐입니다.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>단어와 문자의 반복을 피하세요.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>abc나 6543 같은 연속된 문자는 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>연속된 문자를 피하세요.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>최근 연도는 쉽게 추측할 수 있습니다.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>최근 연도와 본인과 관련된 연도를 피하세요.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>날짜는 쉽게 추측할 수 있는 경우가 많습니다.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>본인과 관련된 날짜와 연도를 피하세요.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>매우 약함</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>강함</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>주 윈도우</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>로그 파일 저장</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>%1에 대한 쓰기 권한을 얻을 수 없습니다</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Ostrel 로그 파일을 저장했습니다.</translation>
    </message>
</context>
</TS>
