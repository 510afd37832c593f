// Counts heap allocations made by the current thread while a ScopedAllocationCounter is alive, by
// replacing the global allocation functions of the test binary.

#include "TestSupport.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
thread_local int countingDepth = 0;
thread_local long long threadAllocations = 0;

void noteAllocation() noexcept
{
    if (countingDepth > 0)
        ++threadAllocations;
}

// JUCE's containers (HeapBlock, and so Array, MidiBuffer and long MidiMessages) allocate with malloc
// and realloc rather than operator new, so the C allocation functions are counted as well. Sanitizer
// builds bring their own allocator and keep only the operator new count.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QUELMA_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUELMA_SANITIZED_ALLOCATOR 1
#endif

#if defined(__GLIBC__) && ! defined(QUELMA_SANITIZED_ALLOCATOR)
#define QUELMA_COUNT_MALLOC 1
#else
#define QUELMA_COUNT_MALLOC 0
#endif

// operator new below allocates through malloc, which counts itself when the C functions are replaced.
void noteNewAllocation() noexcept
{
    if (! QUELMA_COUNT_MALLOC)
        noteAllocation();
}

void* allocate (std::size_t size)
{
    noteNewAllocation();
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    noteNewAllocation();
    const auto align = juce::jmax ((std::size_t) alignment, sizeof (void*));
    const auto rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc (align, rounded == 0 ? align : rounded))
        return p;
    throw std::bad_alloc();
}
} // namespace

// ThreadSanitizer brings its own allocation functions; there the counter counts nothing, and the
// allocation checks are left to the other builds.
#if defined(__SANITIZE_THREAD__)
 #define QUELMA_REPLACE_ALLOCATOR 0
#elif defined(__has_feature)
 #if __has_feature(thread_sanitizer)
  #define QUELMA_REPLACE_ALLOCATOR 0
 #endif
#endif
#ifndef QUELMA_REPLACE_ALLOCATOR
 #define QUELMA_REPLACE_ALLOCATOR 1
#endif

#if QUELMA_REPLACE_ALLOCATOR
void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    noteNewAllocation();
    return std::malloc (size == 0 ? 1 : size);
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    noteNewAllocation();
    return std::malloc (size == 0 ? 1 : size);
}
void* operator new (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
#endif

#if QUELMA_COUNT_MALLOC
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);

    void* malloc (std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* p, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_realloc (p, size);
    }

    void* memalign (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return 22; // EINVAL
        *result = __libc_memalign (alignment, size);
        return *result != nullptr || size == 0 ? 0 : 12; // ENOMEM
    }
}
#endif

namespace quelma::test
{
ScopedAllocationCounter::ScopedAllocationCounter() : startCount (threadAllocations) { ++countingDepth; }
ScopedAllocationCounter::~ScopedAllocationCounter() { --countingDepth; }
long long ScopedAllocationCounter::count() const noexcept { return threadAllocations - startCount; }
} // namespace quelma::test
