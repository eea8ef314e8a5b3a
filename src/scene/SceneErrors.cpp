/*
 * Turns an error number into a thrown vb::RuntimeError that carries a text for the user.
 * raiseObjectNotSet, which need() calls, goes through the same raise, so the text is looked up in
 * one place.
 */
#include "scene/SceneErrors.h"

#include <string>

namespace scene::err {

namespace {
// The description the user sees when a snapshot fails on the error.
std::string description(std::int32_t number) {
    switch (number) {
    case InvalidCall: return "プロシージャの呼び出し、または引数が不正です。";
    case vb::err::OutOfMemory: return "メモリが不足しています。";
    case vb::err::BadFileName: return "ファイル名または番号が不正です。";
    case vb::err::FileNotFound: return "ファイルが見つかりません。";
    case vb::err::DeviceIo: return "デバイス I/O エラーです。";
    case vb::err::DiskFull: return "ディスクの空き容量が不足しています。";
    case vb::err::TooManyFiles: return "ファイルが多すぎます。";
    case vb::err::DeviceUnavailable: return "デバイスが準備されていません。";
    case vb::err::PermissionDenied: return "書き込みできません。";
    case vb::err::DiskNotReady: return "ディスクが準備されていません。";
    case vb::err::PathNotFound: return "パスが見つかりません。";
    case ObjectNotSet: return "オブジェクト変数または With ブロック変数が設定されていません。";
    case vb::err::DivisionByZero: return "0 で除算しました。";
    case vb::err::Subscript: return "インデックスが有効範囲にありません。";
    // A number without a text here is still raised, with an empty description;
    // vb::err::TypeMismatch from FreeColumn is one.
    default: return {};
    }
}
}  // namespace

void raiseObjectNotSet() { raise(ObjectNotSet); }

void raise(std::int32_t number) { throw vb::RuntimeError(number, description(number)); }

}  // namespace scene::err
