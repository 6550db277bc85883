#ifndef MARLOWICK_PLATFORM_BASE_ORDINALTABLE_H
#define MARLOWICK_PLATFORM_BASE_ORDINALTABLE_H
/* The ordinal table that a suite library exports beside its functions. The library
   defines the C function marlowick_ordinal_table, which returns its table: one entry
   per ordinal, ended by an entry whose name is null. Binding by ordinal looks the
   ordinal up here and then binds the name. */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MarlowickOrdinal {
  int ordinal;
  const char* name;
} MarlowickOrdinal;

typedef const MarlowickOrdinal* (*MarlowickOrdinalTableFunction)(void);

#define MARLOWICK_ORDINAL_TABLE_SYMBOL "marlowick_ordinal_table"

#ifdef __cplusplus
}
#endif

#endif
