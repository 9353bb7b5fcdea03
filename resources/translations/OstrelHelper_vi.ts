<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Chọn một mục…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Lưu thành thông tin đăng nhập mới trong Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Không bao giờ hỏi cho trang này</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Đổi mật khẩu của mục đã chọn.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Cập nhật mật khẩu</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Lưu đăng nhập mới</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Cập nhật mục có sẵn</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Mã PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Mật khẩu chính</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Mở khóa Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Mã PIN không đúng</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Nhập mật khẩu chính</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Bạn đang điền trang &lt;b&gt;%1&lt;/b&gt; bằng mục &lt;b&gt;%2&lt;/b&gt;. Bạn có muốn đánh dấu mục &lt;b&gt;%2&lt;/b&gt; này là &lt;b&gt;%1&lt;/b&gt; để tự động điền về sau không?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Không, chỉ tự động điền</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Đang xác thực…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Mở khóa bằng vân tay của bạn</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Hiện/Ẩn</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Tạo mật khẩu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Độ dài</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Dễ phát âm</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chữ số</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Chữ hoa</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Dấu phân cách</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Tránh ký tự dễ nhầm</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Loại trừ ký hiệu</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Nhập tối đa 10 ký hiệu sẽ bị loại khỏi mật khẩu.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Hiện công thức</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Hiện lịch sử</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Gạch dưới</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Dấu thăng</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Dấu phẩy</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Gạch nối</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dấu đô la</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Dấu cách</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Dấu chấm</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Điền</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Ẩn công thức</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Số từ</translation>
    </message>
</context>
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
    <message>
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel bản di động đã sẵn sàng khởi động với cơ sở dữ liệu truy cập gần nhất:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Chọn cơ sở dữ liệu khác</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Đã mở khóa</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Đang nâng cấp…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Đang xác thực…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Lịch sử mật khẩu</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Cảnh báo: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Gợi ý: %1</translation>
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
    <message>
        <source>Show/Hide</source>
        <translation>Hiện/Ẩn</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Ghi chú</translation>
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
        <translation>Thêm một hoặc hai từ nữa. Những từ ít gặp sẽ tốt hơn.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Dùng vài từ, tránh các cụm từ phổ biến.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Không cần ký hiệu, chữ số hay chữ hoa.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Đây là một trong 10 mật khẩu phổ biến nhất.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Đây là một trong 100 mật khẩu phổ biến nhất.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Đây là một mật khẩu rất phổ biến.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Mật khẩu này giống với một mật khẩu thường dùng.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Một từ đơn lẻ rất dễ đoán.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Chỉ riêng tên và họ thì rất dễ đoán.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Tên và họ phổ biến rất dễ đoán.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Viết hoa chữ cái đầu không giúp ích nhiều.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Viết hoa toàn bộ cũng dễ đoán gần như viết thường toàn bộ.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Từ viết ngược không khó đoán hơn là bao.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Các thay thế dễ đoán như &apos;@&apos; thay cho &apos;a&apos; không giúp ích nhiều.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Các hàng phím thẳng rất dễ đoán.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Các mẫu phím ngắn rất dễ đoán.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Hãy dùng mẫu phím dài hơn và đổi hướng nhiều hơn.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Chuỗi lặp như &apos;aaa&apos; rất dễ đoán.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Chuỗi lặp như &apos;abcabcabc&apos; chỉ khó đoán hơn &apos;abc&apos; một chút.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Tránh lặp lại từ và ký tự.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Các dãy như abc hoặc 6543 rất dễ đoán.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Tránh các dãy liên tiếp.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Các năm gần đây rất dễ đoán.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Tránh các năm gần đây và các năm gắn với bạn.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Ngày tháng thường dễ đoán.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Tránh ngày tháng và năm gắn với bạn.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Rất yếu</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Yếu</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Tốt</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Mạnh</translation>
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
