<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
