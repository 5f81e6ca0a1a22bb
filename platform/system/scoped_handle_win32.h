#pragma once
// One move-only owner for every kind of Windows handle; the traits say what counts as no
// handle and how one is released. Windows builds only.

#include <windows.h>
#include <lmcons.h>
#include <lmapibuf.h>
#include <winsvc.h>

#include <utility>

namespace tavorin {

template <typename Traits>
class ScopedHandle {
 public:
  using Handle = typename Traits::Handle;

  ScopedHandle() = default;
  explicit ScopedHandle(Handle handle) : handle_(handle) {}
  ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.Take()) {}
  ScopedHandle& operator=(ScopedHandle&& other) noexcept {
    if (this != &other) Set(other.Take());
    return *this;
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  ~ScopedHandle() { Close(); }

  bool IsValid() const { return Traits::IsValid(handle_); }
  explicit operator bool() const { return IsValid(); }
  Handle Get() const { return handle_; }
  /// For functions that return a handle through a pointer; releases the one held first.
  Handle* Receive() {
    Close();
    return &handle_;
  }
  /// Gives up ownership without releasing.
  Handle Take() { return std::exchange(handle_, Traits::Null()); }
  void Set(Handle handle) {
    Close();
    handle_ = handle;
  }
  void Close() {
    if (IsValid()) Traits::Close(handle_);
    handle_ = Traits::Null();
  }

 private:
  Handle handle_ = Traits::Null();
};

/// Kernel objects: both NULL and INVALID_HANDLE_VALUE mean no handle.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void Close(Handle h) { CloseHandle(h); }
};

struct RegistryKeyTraits {
  using Handle = HKEY;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { RegCloseKey(h); }
};

struct ServiceHandleTraits {
  using Handle = SC_HANDLE;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { CloseServiceHandle(h); }
};

/// An event log source of RegisterEventSourceA.
struct EventSourceTraits {
  using Handle = HANDLE;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { DeregisterEventSource(h); }
};

/// A window; release it on the thread that owns it.
struct WindowTraits {
  using Handle = HWND;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { DestroyWindow(h); }
};

/// Memory the system allocated for the caller with LocalAlloc (FORMAT_MESSAGE_ALLOCATE_BUFFER).
struct LocalMemoryTraits {
  using Handle = HLOCAL;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { LocalFree(h); }
};

/// A buffer that a NetAPI function returned through an LPBYTE*.
struct NetApiBufferTraits {
  using Handle = LPBYTE;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { NetApiBufferFree(h); }
};

/// A GDI object of CreateFont, CreateSolidBrush, CreateDIBSection...: DeleteObject releases it.
template <typename GdiHandle>
struct GdiObjectTraits {
  using Handle = GdiHandle;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { DeleteObject(h); }
};

/// A memory device context of CreateCompatibleDC: DeleteDC releases it.
struct MemoryDcTraits {
  using Handle = HDC;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { DeleteDC(h); }
};

/// An icon of LoadImage: DestroyIcon releases it.
struct IconTraits {
  using Handle = HICON;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { DestroyIcon(h); }
};

using ScopedKernelHandle = ScopedHandle<KernelHandleTraits>;
using ScopedRegistryKey = ScopedHandle<RegistryKeyTraits>;
using ScopedServiceHandle = ScopedHandle<ServiceHandleTraits>;
using ScopedEventSource = ScopedHandle<EventSourceTraits>;
using ScopedWindow = ScopedHandle<WindowTraits>;
using ScopedLocalMemory = ScopedHandle<LocalMemoryTraits>;
using ScopedNetApiBuffer = ScopedHandle<NetApiBufferTraits>;
using ScopedFont = ScopedHandle<GdiObjectTraits<HFONT>>;
using ScopedBrush = ScopedHandle<GdiObjectTraits<HBRUSH>>;
using ScopedPen = ScopedHandle<GdiObjectTraits<HPEN>>;
using ScopedGdiBitmap = ScopedHandle<GdiObjectTraits<HBITMAP>>;
using ScopedIcon = ScopedHandle<IconTraits>;
using ScopedMemoryDc = ScopedHandle<MemoryDcTraits>;

}  // namespace tavorin
