// bitmap_check.cpp — the loader's look at a .BMP file before it draws it. The
// headers are not trusted: a file is drawn only when every byte they announce
// lies inside it, and a file of a kind the saver cannot draw is named to the
// user ("This bitmap uses JPEG compression, which Velkora does not read").
#include "bitmap_check.h"

// Decides whether a .BMP file held in memory can be drawn, answering NULL or a message for the
// user. CheckForm recognises the header by its size and fills BMFIELDS, which the later checks
// read, so nothing else may run before it succeeds. CheckPicture then judges the values,
// CheckExtent the file offsets and CheckMasks the colour masks. Fixed messages are constants,
// while NotRead builds the others in the caller's szWhy, which must last as long as the message is
// used.
static const LONG FILEHEADERSIZE = 14;
static const DWORD COREHEADERSIZE = 12;
static const DWORD INFOHEADERSIZE = 40;
static const DWORD V2HEADERSIZE = 52;
static const DWORD V3HEADERSIZE = 56;
static const DWORD V4HEADERSIZE = 108;
static const DWORD V5HEADERSIZE = 124;
static const DWORD OS2HEADERSIZE = 64;  // the largest OS/2 2.x header
static const DWORD ALPHABITFIELDS = 6;
static const DWORD CMYKFIRST = 11;
static const DWORD CMYKLAST = 13;
// DrawPicture casts width and height to int16_t, so a larger limit has to stay within 32767.
static const LONG MAXSIDE = 16384;

static LPCSTR CUTSHORT = "This bitmap file is cut short: it ends inside its headers";
static LPCSTR TOOLARGE = "This bitmap is larger than Velkora draws (16384 pixels a side)";
static LPCSTR NOSIZE = "This bitmap file is damaged: it gives no width or no height";
static LPCSTR TOOMANYCOLOURS = "This bitmap file is damaged: it claims more than 256 colours";
static LPCSTR BITSINSIDE = "This bitmap file is damaged: its pixels would begin inside its headers";
static LPCSTR READERROR = "File Read Error";

static DWORD DwordAt(const BYTE* p) {
    // Bytes are joined lowest first, whatever the alignment of p. The cast before the shift keeps
    // a high top byte out of the sign bit of an int.
    return (DWORD)p[0] | ((DWORD)p[1] << 8) | ((DWORD)p[2] << 16) | ((DWORD)p[3] << 24);
}
static WORD WordAt(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }

// Decimal text of n into szText, which holds 11 bytes.
static void DwordText(DWORD n, LPSTR szText) {
    char szBack[11];
    int16_t i = 0;
    // Digits come out lowest first, so 124 is gathered as "421" and then reversed. The loop runs
    // at least once, which gives "0" for zero.
    do {
        szBack[i++] = (char)('0' + n % 10);
        n /= 10;
    } while (n);
    for (int16_t j = 0; j < i; j++) szText[j] = szBack[i - 1 - j];
    szText[i] = 0;
}

// "This bitmap WHAT, which Velkora does not read", WHAT with a number when
// lpszAfter is given: lpszWhat, n, lpszAfter.
static LPCSTR NotRead(LPSTR szWhy, LPCSTR lpszWhat, DWORD n, LPCSTR lpszAfter) {
    char szNumber[11];
    lstrcpy(szWhy, "This bitmap ");
    lstrcat(szWhy, lpszWhat);
    if (lpszAfter) {
        DwordText(n, szNumber);
        lstrcat(szWhy, szNumber);
        lstrcat(szWhy, lpszAfter);
    }
    lstrcat(szWhy, ", which Velkora does not read");
    return szWhy;
}

static BOOL IsWindowsForm(DWORD dwSize) {
    // The sizes 52 and 56 also fall in the OS/2 range that CheckForm names, so this test has to
    // come before that one. Any size from 124 up is taken as a longer Windows header.
    return dwSize == INFOHEADERSIZE || dwSize == V2HEADERSIZE || dwSize == V3HEADERSIZE || dwSize == V4HEADERSIZE ||
           dwSize >= V5HEADERSIZE;
}

static BOOL HasMasks(const BMFIELDS* pF) {
    return pF->dwCompression == BI_BITFIELDS || pF->dwCompression == ALPHABITFIELDS;
}

static void ReadFields(const BYTE* pHeader, DWORD dwSize, BMFIELDS* pF) {
    pF->dwSize = dwSize;
    // This form has 16-bit unsigned sides, so its height is never negative, and no compression or
    // colour count. The zero dwClrUsed makes later code derive the table length from the bit
    // count.
    if (dwSize == COREHEADERSIZE) {
        pF->lWidth = WordAt(pHeader + 4);
        pF->lHeight = WordAt(pHeader + 6);
        pF->wBitCount = WordAt(pHeader + 10);
        pF->dwCompression = BI_RGB;
        pF->dwClrUsed = 0;
        pF->nEntrySize = 3;
    } else {
        pF->lWidth = (LONG)DwordAt(pHeader + 4);
        pF->lHeight = (LONG)DwordAt(pHeader + 8);
        pF->wBitCount = WordAt(pHeader + 14);
        pF->dwCompression = DwordAt(pHeader + 16);
        pF->dwClrUsed = DwordAt(pHeader + 32);
        pF->nEntrySize = 4;
    }
    // The 40-byte form carries its masks after itself; the longer ones in their fields.
    DWORD dwMasks = (HasMasks(pF) && dwSize == INFOHEADERSIZE) ? (pF->dwCompression == ALPHABITFIELDS ? 16 : 12) : 0;
    // With a 40-byte header the table starts at 14 + 40 = 54, or at 66 after three masks and 70
    // after four.
    pF->lTable = FILEHEADERSIZE + (LONG)(dwSize + dwMasks);
}

static LPCSTR CheckForm(const BYTE* pBuff, LONG lFSize, BMFIELDS* pF, LPSTR szWhy) {
    if (lFSize < FILEHEADERSIZE + 4) return CUTSHORT;
    DWORD dwSize = DwordAt(pBuff + FILEHEADERSIZE);
    if (dwSize != COREHEADERSIZE && !IsWindowsForm(dwSize)) {
        if (dwSize > COREHEADERSIZE && dwSize <= OS2HEADERSIZE)
            return NotRead(szWhy, "has an OS/2 2.x header", 0, NULL);
        return NotRead(szWhy, "has a header of ", dwSize, " bytes");
    }
    // The sum is made in 64 bits because dwSize may be close to 4 GB and would wrap in 32. Passing
    // this test also lets ReadFields read the whole header.
    if ((int64_t)lFSize < FILEHEADERSIZE + (int64_t)dwSize) return CUTSHORT;
    ReadFields(pBuff + FILEHEADERSIZE, dwSize, pF);
    return NULL;
}

static LPCSTR CheckCompression(const BMFIELDS* pF, LPSTR szWhy) {
    WORD nBits = pF->wBitCount;
    switch (pF->dwCompression) {
        case BI_RGB:
            return NULL;
        case BI_RLE8:
        case BI_RLE4:
            // Each run-length form is tied to one depth: BI_RLE8 to 8 bits and BI_RLE4 to 4.
            if (nBits == (pF->dwCompression == BI_RLE8 ? 8 : 4)) return NULL;
            return NotRead(szWhy, "uses run-length compression at ", nBits, " bits per pixel");
        case BI_BITFIELDS:
        case ALPHABITFIELDS:
            if (nBits == 16 || nBits == 32) return NULL;
            return NotRead(szWhy, "uses colour masks at ", nBits, " bits per pixel");
        case BI_JPEG:
            return NotRead(szWhy, "uses JPEG compression", 0, NULL);
        case BI_PNG:
            return NotRead(szWhy, "uses PNG compression", 0, NULL);
    }
    if (pF->dwCompression >= CMYKFIRST && pF->dwCompression <= CMYKLAST)
        return NotRead(szWhy, "has CMYK colours", 0, NULL);
    // The empty string, unlike NULL, makes NotRead print the number: "uses compression 9".
    return NotRead(szWhy, "uses compression ", pF->dwCompression, "");
}

static LPCSTR CheckPicture(const BMFIELDS* pF, LPSTR szWhy) {
    WORD nBits = pF->wBitCount;
    if (pF->lWidth == 0 || pF->lHeight == 0) return NOSIZE;
    // A negative height is allowed down to -16384, as it marks rows stored top first; a negative
    // width is refused.
    if (pF->lWidth < 0 || pF->lWidth > MAXSIDE || pF->lHeight > MAXSIDE || pF->lHeight < -MAXSIDE) return TOOLARGE;
    if (nBits != 1 && nBits != 4 && nBits != 8 && nBits != 16 && nBits != 24 && nBits != 32)
        return NotRead(szWhy, "has ", nBits, " bits per pixel");
    if ((pF->dwClrUsed & 0xFFFF) > 256) return TOOMANYCOLOURS;
    return CheckCompression(pF, szWhy);
}

// Each mask one run of bits, as every program writes them.
static LPCSTR CheckMasks(const BYTE* pBuff, const BMFIELDS* pF, LPSTR szWhy) {
    if (!HasMasks(pF)) return NULL;
    for (int16_t i = 0; i < 3; i++) {
        // Offset 54 serves both layouts: the masks follow a 40-byte header there, and longer
        // headers hold them as fields at the same place.
        DWORD dwMask = DwordAt(pBuff + FILEHEADERSIZE + INFOHEADERSIZE + 4 * i);
        while (dwMask && !(dwMask & 1)) dwMask >>= 1;
        while (dwMask & 1) dwMask >>= 1;
        // The loops strip the low zeros, then one run of ones. 0x7E0 ends as 0 and passes; 0x5
        // leaves 0x2 and is refused. An empty mask passes.
        if (dwMask) return NotRead(szWhy, "has colour masks with gaps", 0, NULL);
    }
    return NULL;
}

// The colour table, and for uncompressed files the rows, inside the file.
static LPCSTR CheckExtent(const BYTE* pBuff, LONG lFSize, const BMFIELDS* pF) {
    const BITMAPFILEHEADER* pBMFH = (const BITMAPFILEHEADER*)pBuff;
    // A zero count means the full table for the depth, so 4 bits give 16 entries. The result
    // matters only up to 8 bits.
    int64_t nTable = (pF->dwClrUsed & 0xFFFF) ? (pF->dwClrUsed & 0xFFFF) : ((int64_t)1 << (pF->wBitCount & 31));
    if (pF->lTable > lFSize) return READERROR;  // the masks run past the end
    // A full 8-bit table after a 40-byte header needs 54 + 4 * 256 = 1078 bytes.
    if (pF->wBitCount <= 8 && pF->lTable + pF->nEntrySize * nTable > lFSize) return READERROR;
    // Measured from the header's end, not the table's: GetBitMap accepts pixels that start at or
    // before lTable and then uses palette indices.
    if (pBMFH->bfOffBits < (DWORD)(FILEHEADERSIZE + pF->dwSize)) return BITSINSIDE;
    if (pBMFH->bfOffBits >= (DWORD)lFSize) return READERROR;
    // Run-length data has no length that follows from the sides, so for it only the start of the
    // pixels is checked.
    if (pF->dwCompression == BI_RGB || HasMasks(pF)) {
        // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, giving 103 / 32 * 4 = 12
        // bytes.
        int64_t nStride = ((int64_t)pF->lWidth * pF->wBitCount + 31) / 32 * 4;
        int64_t nRows = pF->lHeight < 0 ? -(int64_t)pF->lHeight : pF->lHeight;
        if (pBMFH->bfOffBits + nStride * nRows > lFSize) return READERROR;
    }
    return NULL;
}

LPCSTR CheckBitmapImage(const BYTE* pBuff, LONG lFSize, BMFIELDS* pFields, LPSTR szWhy) {
    LPCSTR lpszWhy = CheckForm(pBuff, lFSize, pFields, szWhy);
    if (!lpszWhy) lpszWhy = CheckPicture(pFields, szWhy);
    if (!lpszWhy) lpszWhy = CheckExtent(pBuff, lFSize, pFields);
    // CheckMasks comes after CheckExtent, which has made sure that masks following a 40-byte
    // header lie inside the file.
    if (!lpszWhy) lpszWhy = CheckMasks(pBuff, pFields, szWhy);
    return lpszWhy;
}
