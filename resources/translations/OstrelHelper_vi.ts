<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Vui lòng hoàn tất thiết lập Ostrel trước khi sử dụng tiện ích mở rộng.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Mở Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>Mã PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Mật khẩu chính</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Nhập để tìm kiếm</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Không có mục gần đây</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Hiện Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Thoát Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Xóa các mục gần đây</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>Đã tìm thấy %1 mục.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>Đã tìm thấy %1 mục.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Không tìm thấy kết quả phù hợp.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 mục</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 mục</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Không tìm thấy kết quả phù hợp cho “%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Các mục gần đây.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Không có mục gần đây.</translation>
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
        <translation>Cửa sổ chính</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Lưu tệp nhật ký</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Không thể có quyền ghi cho %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>Đã lưu tệp nhật ký Ostrel thành công.</translation>
    </message>
</context>
</TS>
