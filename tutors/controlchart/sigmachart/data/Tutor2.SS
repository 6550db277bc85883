MARLOWICK-GRID 1
# The lecture's example: Tamsey Cola weighs five cans of its 15 ounce filling
# machine at each of 15 time periods. Rows 3 to 17 hold samples 1 to 15,
# columns 2 to 6 the five fill weights in ounces; the tutor computes the
# sample mean (column 7) and standard deviation (column 8) when it starts.
size 8 17
font 8.25 0 MS Sans Serif
colwidth 0 3
colwidth 1 8
colwidth 2 8
colwidth 3 8
colwidth 4 8
colwidth 5 8
colwidth 6 8
colwidth 7 10
colwidth 8 12
cell 2 1 Ounces of cola in each can
cell 7 1 Sample
cell 8 1 Sample
cell 1 2 Sample
cell 2 2 Can 1
cell 3 2 Can 2
cell 4 2 Can 3
cell 5 2 Can 4
cell 6 2 Can 5
cell 7 2 Mean
cell 8 2 Std. Dev.
cell 1 3 1
cell 2 3 15.00
cell 3 3 15.01
cell 4 3 14.98
cell 5 3 15.02
cell 6 3 14.95
cell 1 4 2
cell 2 4 15.05
cell 3 4 14.97
cell 4 4 15.02
cell 5 4 15.00
cell 6 4 15.00
cell 1 5 3
cell 2 5 15.04
cell 3 5 14.97
cell 4 5 14.99
cell 5 5 15.00
cell 6 5 15.01
cell 1 6 4
cell 2 6 15.00
cell 3 6 14.97
cell 4 6 15.02
cell 5 6 14.96
cell 6 6 15.00
cell 1 7 5
cell 2 7 15.05
cell 3 7 14.99
cell 4 7 15.00
cell 5 7 15.01
cell 6 7 14.99
cell 1 8 6
cell 2 8 15.02
cell 3 8 14.99
cell 4 8 14.96
cell 5 8 14.98
cell 6 8 15.01
cell 1 9 7
cell 2 9 14.98
cell 3 9 15.02
cell 4 9 15.00
cell 5 9 15.04
cell 6 9 14.95
cell 1 10 8
cell 2 10 14.98
cell 3 10 14.98
cell 4 10 14.97
cell 5 10 14.98
cell 6 10 15.00
cell 1 11 9
cell 2 11 15.03
cell 3 11 14.99
cell 4 11 15.00
cell 5 11 14.96
cell 6 11 15.01
cell 1 12 10
cell 2 12 14.96
cell 3 12 14.99
cell 4 12 14.99
cell 5 12 15.01
cell 6 12 15.02
cell 1 13 11
cell 2 13 15.00
cell 3 13 14.99
cell 4 13 14.98
cell 5 13 15.00
cell 6 13 15.00
cell 1 14 12
cell 2 14 14.99
cell 3 14 15.00
cell 4 14 14.99
cell 5 14 14.99
cell 6 14 15.04
cell 1 15 13
cell 2 15 15.00
cell 3 15 15.05
cell 4 15 15.01
cell 5 15 14.96
cell 6 15 14.95
cell 1 16 14
cell 2 16 14.97
cell 3 16 14.99
cell 4 16 15.02
cell 5 16 15.01
cell 6 16 14.99
cell 1 17 15
cell 2 17 15.00
cell 3 17 15.03
cell 4 17 14.93
cell 5 17 14.98
cell 6 17 14.99
