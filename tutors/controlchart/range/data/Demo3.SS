MARLOWICK-GRID 1
# The demonstration's example: four castings of 78.00 pounds at 15
# time periods, one period a row, the sample range in column 5.
size 5 15
font 8.25 0 MS Sans Serif
colwidth 0 6
cell 0 0 Period
cell 1 0 Obs  1
cell 2 0 Obs  2
cell 3 0 Obs  3
cell 4 0 Obs  4
cell 5 0 Sample Range
cell 0 1 1
cell 1 1 77.99
cell 2 1 78.01
cell 3 1 78.00
cell 4 1 78.00
cell 5 1 0.02
cell 0 2 2
cell 1 2 77.98
cell 2 2 78.01
cell 3 2 78.00
cell 4 2 77.99
cell 5 2 0.03
cell 0 3 3
cell 1 3 77.97
cell 2 3 78.03
cell 3 3 78.00
cell 4 3 77.98
cell 5 3 0.06
cell 0 4 4
cell 1 4 77.98
cell 2 4 78.01
cell 3 4 78.00
cell 4 4 77.99
cell 5 4 0.03
cell 0 5 5
cell 1 5 77.98
cell 2 5 78.01
cell 3 5 78.00
cell 4 5 77.99
cell 5 5 0.03
cell 0 6 6
cell 1 6 77.99
cell 2 6 78.01
cell 3 6 78.00
cell 4 6 78.00
cell 5 6 0.02
cell 0 7 7
cell 1 7 77.97
cell 2 7 78.02
cell 3 7 78.00
cell 4 7 77.98
cell 5 7 0.05
cell 0 8 8
cell 1 8 77.97
cell 2 8 78.03
cell 3 8 78.00
cell 4 8 77.98
cell 5 8 0.06
cell 0 9 9
cell 1 9 77.99
cell 2 9 78.01
cell 3 9 78.00
cell 4 9 78.00
cell 5 9 0.02
cell 0 10 10
cell 1 10 77.96
cell 2 10 78.03
cell 3 10 78.00
cell 4 10 77.97
cell 5 10 0.07
cell 0 11 11
cell 1 11 77.98
cell 2 11 78.02
cell 3 11 78.00
cell 4 11 77.99
cell 5 11 0.04
cell 0 12 12
cell 1 12 77.99
cell 2 12 78.01
cell 3 12 78.00
cell 4 12 78.00
cell 5 12 0.02
cell 0 13 13
cell 1 13 77.99
cell 2 13 78.00
cell 3 13 78.00
cell 4 13 78.00
cell 5 13 0.01
cell 0 14 14
cell 1 14 77.98
cell 2 14 78.01
cell 3 14 78.00
cell 4 14 77.99
cell 5 14 0.03
cell 0 15 15
cell 1 15 77.98
cell 2 15 78.01
cell 3 15 78.00
cell 4 15 77.99
cell 5 15 0.03
